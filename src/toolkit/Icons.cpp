// The pictures of the ten icons, painted on an IconCanvas and packed once at start.
#include "toolkit/Icons.h"

#include "toolkit/BaseGlyphs.h"
#include "toolkit/IconCanvas.h"

#include <cmath>
#include <string>
#include <vector>

namespace toolkit {

namespace {

constexpr int black = 0;  // packed as the caller's default colour
constexpr int face = 7;
constexpr int shadow = 8;
constexpr int highlight = 15;

// The raised face of a 38 x 15 button: light top and left edge, dark inner and black outer
// edge on the right and at the bottom.
IconCanvas buttonFace()
{
    IconCanvas c(38, 15);
    c.fill(0, 0, 36, 0, highlight);
    c.fill(0, 1, 0, 13, highlight);
    c.fill(1, 1, 35, 12, face);
    c.fill(36, 1, 36, 13, shadow);
    c.fill(1, 13, 35, 13, shadow);
    c.fill(37, 0, 37, 14, black);
    c.fill(0, 14, 37, 14, black);
    return c;
}

// A capital of the toolkit lettering, strokes two pixels wide as in the 8-pixel fonts.
std::vector<std::string> boldCapital(char c)
{
    const BaseGlyph& g = baseGlyphs()[c - firstGlyph];
    std::vector<std::string> picture;
    for (int r = 0; r < 7; ++r) {
        const uint8_t bits = uint8_t(g.rows[r] | ((g.rows[r] >> 1) & ~(g.rows[r] << 1)));
        std::string row;
        for (int col = 0; col < 8; ++col) row += (bits & (0x80 >> col)) ? '#' : '.';
        picture.push_back(row);
    }
    return picture;
}

// Narrow capitals, four pixels wide, so that a six-letter word fits on a button.
const std::vector<std::string>& narrowCapital(char c)
{
    static const std::vector<std::string> C{".##.", "#..#", "#...", "#...", "#...", "#..#", ".##."};
    static const std::vector<std::string> A{".##.", "#..#", "#..#", "####", "#..#", "#..#", "#..#"};
    static const std::vector<std::string> N{"#..#", "##.#", "##.#", "#.##", "#.##", "#..#", "#..#"};
    static const std::vector<std::string> E{"####", "#...", "#...", "###.", "#...", "#...", "####"};
    static const std::vector<std::string> L{"#...", "#...", "#...", "#...", "#...", "#...", "####"};
    switch (c) {
    case 'C': return C;
    case 'A': return A;
    case 'N': return N;
    case 'E': return E;
    default: return L;
    }
}

std::vector<uint8_t> okPicture()
{
    IconCanvas c = buttonFace();
    c.stamp(12, 4, boldCapital('O'), black);
    c.stamp(20, 4, boldCapital('K'), black);
    return c.pack();
}

std::vector<uint8_t> cancelPicture()
{
    IconCanvas c = buttonFace();
    const std::string word = "CANCEL";
    for (int i = 0; i < int(word.size()); ++i) c.stamp(4 + 5 * i, 4, narrowCapital(word[i]), black);
    return c.pack();
}

// One column of a raised bar, 15 rows: highlight, face, shadow, black.
void barColumn(IconCanvas& c, int x)
{
    c.set(x, 0, highlight);
    c.fill(x, 1, x, 12, face);
    c.set(x, 13, shadow);
    c.set(x, 14, black);
}

std::vector<uint8_t> barLeftPicture()
{
    IconCanvas c(3, 14);
    c.fill(0, 0, 0, 13, highlight);
    for (int x = 1; x < 3; ++x) {
        c.set(x, 0, highlight);
        c.fill(x, 1, x, 12, face);
        c.set(x, 13, shadow);
    }
    return c.pack();
}

std::vector<uint8_t> barMiddlePicture()
{
    IconCanvas c(1, 15);
    barColumn(c, 0);
    return c.pack();
}

std::vector<uint8_t> barRightPicture()
{
    IconCanvas c(4, 15);
    barColumn(c, 0);
    c.set(1, 0, highlight);
    c.fill(1, 1, 1, 13, shadow);
    c.set(1, 14, black);
    c.fill(2, 0, 2, 14, black);
    c.fill(3, 2, 3, 14, black);  // the drop shadow
    return c.pack();
}

enum class Direction { right, left, down, up };

// The outline of an arrow `length` long and `breadth` across, its head `head` long, its shaft
// 2 * shaftHalf + 1 across, in the default colour only.
std::vector<uint8_t> arrowPicture(Direction dir, int length, int breadth, int head, double shaftHalf)
{
    const double centre = (breadth - 1) / 2.0;
    const auto inside = [&](int a, int b) {
        if (a < 0 || b < 0 || a >= length || b >= breadth) return false;
        if (a >= length - head) {
            const double half = (length - 1 - a) * centre / (head - 1);
            return std::abs(b - centre) <= half + 0.5;
        }
        return std::abs(b - centre) <= shaftHalf;
    };
    const bool along = dir == Direction::right || dir == Direction::left;
    IconCanvas c(along ? length : breadth, along ? breadth : length);
    for (int a = 0; a < length; ++a)
        for (int b = 0; b < breadth; ++b) {
            if (!inside(a, b)) continue;
            const bool edge = !inside(a - 1, b) || !inside(a + 1, b) || !inside(a, b - 1) ||
                              !inside(a, b + 1);
            if (!edge) continue;
            switch (dir) {
            case Direction::right: c.set(a, b, black); break;
            case Direction::left: c.set(length - 1 - a, b, black); break;
            case Direction::down: c.set(b, a, black); break;
            case Direction::up: c.set(b, length - 1 - a, black); break;
            }
        }
    return c.pack();
}

const std::vector<uint8_t> okBlock = okPicture();
const std::vector<uint8_t> cancelBlock = cancelPicture();
const std::vector<uint8_t> blankBlock = buttonFace().pack();
const std::vector<uint8_t> barLeftBlock = barLeftPicture();
const std::vector<uint8_t> barMiddleBlock = barMiddlePicture();
const std::vector<uint8_t> barRightBlock = barRightPicture();
const std::vector<uint8_t> downBlock = arrowPicture(Direction::down, 18, 18, 9, 3);
const std::vector<uint8_t> upBlock = arrowPicture(Direction::up, 19, 18, 9, 3);
const std::vector<uint8_t> rightBlock = arrowPicture(Direction::right, 23, 15, 8, 3);
const std::vector<uint8_t> leftBlock = arrowPicture(Direction::left, 25, 14, 8, 3);

} // namespace

const uint8_t* const okIcon = okBlock.data();
const uint8_t* const cancelIcon = cancelBlock.data();
const uint8_t* const blankIcon = blankBlock.data();
const uint8_t* const buttonLeftIcon = barLeftBlock.data();
const uint8_t* const buttonMiddleIcon = barMiddleBlock.data();
const uint8_t* const buttonRightIcon = barRightBlock.data();
const uint8_t* const scrollDownIcon = downBlock.data();
const uint8_t* const scrollUpIcon = upBlock.data();
const uint8_t* const increaseIcon = rightBlock.data();
const uint8_t* const decreaseIcon = leftBlock.data();

} // namespace toolkit
