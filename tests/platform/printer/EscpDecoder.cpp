/*
 * Implements decodeEscp, which walks the byte stream as a printer would, keeping the feed
 * position, the carriage position and the line spacing. Each bit-image command turns into dots in
 * a set. Carriage return, line feed and form feed move or count, and ESC commands set spacing,
 * feed the paper or print images. Any other byte records an error, and only the first error is
 * kept. Decoding carries on after an error and stops early only at an escape with nothing after
 * it.
 */
#include "EscpDecoder.h"

#include <vector>

namespace printer::test {

namespace {

// Dots per inch across the carriage, image bytes per column (1 byte is 8 pins, 3 bytes are 24),
// and whether a pin may fire in two neighbouring columns.
struct Density {
    int dpi = 0;
    int bytesPerColumn = 0;
    bool noAdjacent = false;
};

// Densities 0 to 4 and 6 serve both heads, while 32 to 40 exist only on the 24-pin head. Anything
// else returns dpi 0, which image reports as unknown.
Density densityOf(int m, EpsonHead head)
{
    switch (m) {
    case 0: return {60, 1, false};
    case 1: return {120, 1, false};
    case 2: return {120, 1, true};
    case 3: return {240, 1, true};
    case 4: return {80, 1, false};
    case 6: return {90, 1, false};
    default: break;
    }
    if (head == EpsonHead::twentyFourPin) {
        switch (m) {
        case 32: return {60, 3, false};
        case 33: return {120, 3, false};
        case 38: return {90, 3, false};
        case 39: return {180, 3, false};
        case 40: return {360, 3, true};
        default: break;
        }
    }
    return {};
}

} // namespace

PrintedDots decodeEscp(const std::string& text, EpsonHead head)
{
    const auto* d = reinterpret_cast<const uint8_t*>(text.data());
    const size_t n = text.size();
    const bool nine = head == EpsonHead::ninePin;
    const int pinPitch = nine ? 15 : 6;          // 1/72 or 1/180 inch in 1/1080
    const int spacingUnit = nine ? 5 : 6;        // ESC 3 and ESC J: 1/216 or 1/180 inch
    const int defaultSpacing = 180;              // 1/6 inch

    PrintedDots out;
    int feed = 0;
    int carriage = 0;
    int spacing = defaultSpacing;

    // Only the first error is kept, with the byte where it happened.
    auto fail = [&](const std::string& what, size_t at) {
        if (out.error.empty()) out.error = what + " at byte " + std::to_string(at);
    };

    auto image = [&](size_t& i, int m) {
        // The two header bytes are a little-endian column count. They are passed over before the
        // density check, so a failure is reported after them.
        if (i + 2 > n) return fail("short image header", i);
        const Density density = densityOf(m, head);
        const int columns = d[i] | (d[i + 1] << 8);
        i += 2;
        if (density.dpi == 0) return fail("unknown density " + std::to_string(m), i);
        const size_t bytes = static_cast<size_t>(columns) * density.bytesPerColumn;
        if (i + bytes > n) return fail("short image data", i);
        // Carriage units are 1/720 inch, so 60 dpi steps 12 and 240 steps 3. Each listed density
        // divides 720 exactly (80 gives 9, 90 gives 8, 360 gives 2).
        const int step = 720 / density.dpi;
        const int pins = density.bytesPerColumn * 8;
        std::vector<bool> previous(static_cast<size_t>(pins), false);
        for (int c = 0; c < columns; ++c) {
            for (int pin = 0; pin < pins; ++pin) {
                // Column c's bytes start at c * bytesPerColumn, and pin 0 is the top bit of the
                // first byte.
                const uint8_t byte = d[i + static_cast<size_t>(c) * density.bytesPerColumn + pin / 8];
                bool fire = (byte >> (7 - pin % 8)) & 1;
                // A dot whose pin fired in the previous column is dropped and counted. The dropped
                // dot leaves previous false, so the same pin may fire again in the column after.
                if (fire && density.noAdjacent && previous[static_cast<size_t>(pin)]) {
                    ++out.droppedAdjacentDots;
                    fire = false;
                }
                previous[static_cast<size_t>(pin)] = fire;
                // Along the feed, a dot lies at pin * pinPitch below the current feed; across, it
                // lies c * step past the carriage position.
                if (fire) out.dots.insert({feed + pin * pinPitch, carriage + c * step});
            }
        }
        // The carriage stays where the image ended, so the next image on the line continues there
        // until a carriage return.
        carriage += columns * step;
        i += bytes;
    };

    for (size_t i = 0; i < n;) {
        const uint8_t c = d[i++];
        switch (c) {
        case '\r': carriage = 0; continue;
        // A line feed only advances the paper; the carriage goes back only on a carriage return.
        case '\n': feed += spacing; continue;
        case '\f': ++out.formFeeds; continue;
        case 0x1B: break;
        default: fail("stray byte " + std::to_string(c), i - 1); continue;
        }
        if (i >= n) {
            fail("escape at end", i);
            break;
        }
        const uint8_t cmd = d[i++];
        // When the stream runs out, arg records the failure and returns 0.
        auto arg = [&]() -> int {
            if (i >= n) {
                fail("missing argument", i);
                return 0;
            }
            return d[i++];
        };
        switch (cmd) {
        case '@': spacing = defaultSpacing; break;
        // ESC U carries one argument, which the model reads and does not use.
        case 'U': arg(); break;
        case '3': spacing = arg() * spacingUnit; break;
        // ESC A counts in 1/72 inch on the nine-pin head (15/1080) and in 1/60 inch on the 24-pin
        // head (18/1080).
        case 'A': spacing = arg() * (nine ? 15 : 18); break;
        case '+':
            if (nine) fail("ESC + on a 9-pin printer", i);
            // ESC + counts in 1/360 inch, which is 3/1080. On a nine-pin head it is recorded as an
            // error, but the spacing is still set.
            spacing = arg() * 3;
            break;
        case 'J': feed += arg() * spacingUnit; break;
        // ESC * reads its density byte first. K, L, Y and Z are fixed densities 0 to 3.
        case '*': { int m = arg(); image(i, m); break; }
        case 'K': image(i, 0); break;
        case 'L': image(i, 1); break;
        case 'Y': image(i, 2); break;
        case 'Z': image(i, 3); break;
        default: fail("unknown command ESC " + std::to_string(cmd), i - 1); break;
        }
    }
    return out;
}

} // namespace printer::test
