// The stroke font's letter shapes and the compiled stroke table.
//
// Each glyph is written as a short drawing: points of the form "xy" separated by blanks, where x
// is a digit 0 to 4 and y a digit 0 to 6, or 'a' for -1 and 'b' for -2 below the baseline; a '|'
// lifts the pen, so the next point starts a new polyline. Dots are short ticks one unit long, so
// that they grow with the lettering like every other stroke.
//
// Shapes follow plain engineering lettering on a grid five units wide: capitals and digits fill
// x 0..4, y 0..6; lower case has an x-height of 4 with ascenders to 6 and descenders to -2.
// Curves are a few straight segments with the corners cut off one unit diagonally.
//
// The drawings are turned into one flat table of strokes plus an offset per character at compile
// time; a malformed drawing fails the build.
#include "board/StrokeFont.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace board {

namespace {

constexpr int glyphCount = strokeFontLast - strokeFontFirst + 1;

// Characters 32 to 127 in order. 127 (DEL) is drawn as a solid-looking block the size of a
// capital: a frame filled with rows one unit apart, like a block cursor.
constexpr std::array<std::string_view, glyphCount> glyphDrawings = {
    "",                                                   // ' '
    "26 23 | 21 20",                                      // !
    "16 14 | 36 34",                                      // "
    "10 16 | 30 36 | 02 42 | 04 44",                      // #
    "44 35 15 04 13 33 42 31 11 02 | 26 20",              // $
    "00 46 | 05 06 16 15 05 | 30 31 41 40 30",            // %
    "40 14 15 26 35 34 02 01 10 20 42",                   // &
    "26 24",                                              // '
    "36 14 12 30",                                        // (
    "16 34 32 10",                                        // )
    "21 25 | 02 44 | 04 42",                              // *
    "21 25 | 03 43",                                      // +
    "21 20 1a",                                           // ,
    "03 43",                                              // -
    "20 21",                                              // .
    "00 46",                                              // /
    "10 01 05 16 36 45 41 30 10 | 11 35",                 // 0
    "15 26 20 | 10 30",                                   // 1
    "05 16 36 45 44 00 40",                               // 2
    "05 16 36 45 44 33 23 | 33 42 41 30 10 01",           // 3
    "30 36 02 42",                                        // 4
    "46 06 04 34 43 41 30 10 01",                         // 5
    "45 36 16 05 01 10 30 41 43 34 14 03",                // 6
    "06 46 10",                                           // 7
    "13 04 05 16 36 45 44 33 13 02 01 10 30 41 42 33",    // 8
    "01 10 30 41 45 36 16 05 03 12 32 43",                // 9
    "24 23 | 21 20",                                      // :
    "24 23 | 21 20 1a",                                   // ;
    "45 03 41",                                           // <
    "02 42 | 04 44",                                      // =
    "05 43 01",                                           // >
    "05 16 36 45 44 23 | 21 20",                          // ?
    "34 14 12 32 34 | 32 42 45 36 16 05 01 10 40",        // @
    "00 26 40 | 13 33",                                   // A
    "00 06 36 45 44 33 03 | 33 42 41 30 00",              // B
    "45 36 16 05 01 10 30 41",                            // C
    "00 06 36 45 41 30 00",                               // D
    "46 06 00 40 | 03 33",                                // E
    "46 06 00 | 03 33",                                   // F
    "45 36 16 05 01 10 30 41 43 23",                      // G
    "00 06 | 40 46 | 03 43",                              // H
    "16 36 | 26 20 | 10 30",                              // I
    "46 41 30 10 01 02",                                  // J
    "00 06 | 46 02 | 13 40",                              // K
    "06 00 40",                                           // L
    "00 06 22 46 40",                                     // M
    "00 06 40 46",                                        // N
    "10 01 05 16 36 45 41 30 10",                         // O
    "00 06 36 45 44 33 03",                               // P
    "10 01 05 16 36 45 41 30 10 | 22 40",                 // Q
    "00 06 36 45 44 33 03 | 23 40",                       // R
    "45 36 16 05 04 13 33 42 41 30 10 01",                // S
    "06 46 | 26 20",                                      // T
    "06 01 10 30 41 46",                                  // U
    "06 20 46",                                           // V
    "06 10 24 30 46",                                     // W
    "00 46 | 06 40",                                      // X
    "06 23 46 | 23 20",                                   // Y
    "06 46 00 40",                                        // Z
    "36 16 1a 3a",                                        // [
    "06 40",                                              // backslash
    "16 36 3a 1a",                                        // ]
    "04 26 44",                                           // ^
    "0a 4a",                                              // _
    "16 24",                                              // `
    "44 40 | 43 34 14 03 01 10 30 41",                    // a
    "06 00 | 03 14 34 43 41 30 10 01",                    // b
    "43 34 14 03 01 10 30 41",                            // c
    "46 40 | 43 34 14 03 01 10 30 41",                    // d
    "02 42 43 34 14 03 01 10 30",                         // e
    "45 36 26 15 10 | 04 34",                             // f
    "44 4a 3b 1b 0a | 43 34 14 03 01 10 30 41",           // g
    "06 00 | 03 14 34 43 40",                             // h
    "24 20 | 25 26",                                      // i
    "34 3a 2b 1b 0a | 35 36",                             // j
    "06 00 | 34 01 | 12 40",                              // k
    "16 26 21 30",                                        // l
    "04 00 | 03 14 23 20 | 23 34 43 40",                  // m
    "04 00 | 03 14 34 43 40",                             // n
    "10 01 03 14 34 43 41 30 10",                         // o
    "04 0b | 03 14 34 43 41 30 10 01",                    // p
    "44 4b | 43 34 14 03 01 10 30 41",                    // q
    "04 00 | 02 24 44",                                   // r
    "43 34 14 03 12 32 41 30 10 01",                      // s
    "15 11 20 30 | 04 34",                                // t
    "04 01 10 30 41 | 44 40",                             // u
    "04 20 44",                                           // v
    "04 10 22 30 44",                                     // w
    "00 44 | 04 40",                                      // x
    "04 20 | 44 1b",                                      // y
    "04 44 00 40",                                        // z
    "36 25 24 13 22 21 30",                               // {
    "26 2b",                                              // |
    "16 25 24 33 22 21 10",                               // }
    "03 14 32 43",                                        // ~
    "00 06 | 40 46 | 00 40 41 01 02 42 43 03 04 44 45 05 06 46",  // DEL
};

constexpr int8_t coordinateX(char c)
{
    if (c < '0' || c > '4')
        throw "glyph drawing: x out of range";
    return static_cast<int8_t>(c - '0');
}

constexpr int8_t coordinateY(char c)
{
    if (c >= '0' && c <= '6')
        return static_cast<int8_t>(c - '0');
    if (c == 'a')
        return -1;
    if (c == 'b')
        return -2;
    throw "glyph drawing: y out of range";
}

// Walks one drawing and hands every stroke to `emit`, the closing end stroke included.
template <typename Emit>
constexpr void walkDrawing(std::string_view drawing, Emit emit)
{
    int polylinePoints = 0;
    auto finishPolyline = [&] {
        if (polylinePoints == 1)
            throw "glyph drawing: a polyline needs two points";
        polylinePoints = 0;
    };
    std::size_t i = 0;
    while (i < drawing.size()) {
        char c = drawing[i];
        if (c == ' ') {
            ++i;
        } else if (c == '|') {
            finishPolyline();
            ++i;
        } else {
            if (i + 1 >= drawing.size() || (i + 2 < drawing.size() && drawing[i + 2] != ' '))
                throw "glyph drawing: a point is two characters";
            emit(Stroke{polylinePoints == 0 ? StrokeOp::moveTo : StrokeOp::lineTo, coordinateX(c),
                        coordinateY(drawing[i + 1])});
            ++polylinePoints;
            i += 2;
        }
    }
    finishPolyline();
    emit(Stroke{StrokeOp::end, 0, 0});
}

constexpr std::size_t countStrokes()
{
    std::size_t n = 0;
    for (std::string_view d : glyphDrawings)
        walkDrawing(d, [&](Stroke) { ++n; });
    return n;
}

constexpr std::size_t strokeCount = countStrokes();

struct FontTable {
    std::array<Stroke, strokeCount> strokes{};
    std::array<uint16_t, glyphCount + 1> offsets{};  // glyph g is strokes[offsets[g], offsets[g+1])
};

constexpr FontTable buildTable()
{
    FontTable t;
    std::size_t n = 0;
    for (std::size_t g = 0; g < glyphDrawings.size(); ++g) {
        t.offsets[g] = static_cast<uint16_t>(n);
        walkDrawing(glyphDrawings[g], [&](Stroke s) { t.strokes[n++] = s; });
    }
    t.offsets[glyphCount] = static_cast<uint16_t>(n);
    return t;
}

constexpr FontTable fontTable = buildTable();

}  // namespace

std::span<const Stroke> glyphStrokes(unsigned char c)
{
    if (c < strokeFontFirst || c > strokeFontLast)
        return {};
    std::size_t g = c - strokeFontFirst;
    std::size_t first = fontTable.offsets[g];
    return std::span<const Stroke>(fontTable.strokes).subspan(first, fontTable.offsets[g + 1] - first);
}

} // namespace board
