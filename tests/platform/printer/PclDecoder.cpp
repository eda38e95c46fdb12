/*
 * Turns a PCL byte stream into a PclPage. decodePcl walks the escape sequences, records page
 * settings and counters, and passes each transfer-raster payload to decompress, which rebuilds the
 * row from mode 0, 1 or 2 data. The fail lambda keeps only the first error, and parsing goes on
 * after most errors. The current row starts at 0 on raster start, grows by one per transfer and
 * skips ahead by each Y-offset value.
 */
#include "PclDecoder.h"

#include <cctype>

namespace printer::test {

namespace {

std::vector<uint8_t> decompress(int mode, const uint8_t* p, size_t size, std::string& error)
{
    std::vector<uint8_t> row;
    // Mode 0 holds the row bytes as they are.
    if (mode == 0) return {p, p + size};
    if (mode == 1) {
        if (size % 2) error = "odd run-length data";
        // Each pair is a repeat count minus one followed by a byte, so 02 FF gives three 0xFF; a
        // trailing odd byte is dropped after the error is noted.
        for (size_t i = 0; i + 1 < size; i += 2) row.insert(row.end(), size_t(p[i]) + 1, p[i + 1]);
        return row;
    }
    if (mode == 2) {
        for (size_t i = 0; i < size;) {
            // Read as signed: 0..127 starts a literal run of control+1 bytes; -1..-127 repeats the
            // next byte 1-control times (-3 gives 4 copies); -128 is skipped.
            const int8_t control = static_cast<int8_t>(p[i++]);
            if (control >= 0) {
                const size_t count = size_t(control) + 1;
                if (i + count > size) {
                    error = "literal run past the row";
                    return row;
                }
                row.insert(row.end(), p + i, p + i + count);
                i += count;
            } else if (control != -128) {
                if (i >= size) {
                    error = "repeat without its byte";
                    return row;
                }
                row.insert(row.end(), size_t(1 - control), p[i++]);
            }
        }
        return row;
    }
    // Any other mode gives an empty row.
    error = "unsupported compression " + std::to_string(mode);
    return row;
}

} // namespace

PclPage decodePcl(const std::string& text)
{
    const auto* d = reinterpret_cast<const uint8_t*>(text.data());
    const size_t n = text.size();
    PclPage page;
    int compression = 0;
    int row = 0;
    // Later errors never overwrite the first one.
    auto fail = [&](const std::string& what) {
        if (page.error.empty()) page.error = what;
    };

    for (size_t i = 0; i < n;) {
        const uint8_t c = d[i++];
        if (c == '\f') {
            ++page.formFeeds;
            continue;
        }
        // The loop still goes on after a stray byte, so one bad byte does not hide the commands
        // that follow.
        if (c != 0x1B) {
            fail("stray byte outside a command");
            continue;
        }
        // A sequence cut short at the end of the data ends decoding without an error.
        if (i >= n) break;
        const uint8_t parameterised = d[i++];
        // Only 0x21..0x2F opens a parameterised sequence; any other byte makes a two-character
        // escape, and only E (reset) is known.
        if (parameterised < 0x21 || parameterised > 0x2F) {
            if (parameterised == 'E') ++page.resets;
            else fail(std::string("unknown two-character escape ") + char(parameterised));
            continue;
        }
        if (i >= n) break;
        const uint8_t group = d[i++];
        // Combined commands share the parameterised and group characters: a lower-case terminator
        // keeps the loop going, and an upper-case one (0x40..0x5E) ends it.
        for (;;) {
            // Value field: optional sign, digits, optional fraction.
            int sign = 1;
            long value = 0;
            if (i < n && (d[i] == '+' || d[i] == '-')) sign = d[i++] == '-' ? -1 : 1;
            while (i < n && std::isdigit(d[i])) value = value * 10 + (d[i++] - '0');
            // The fraction is skipped, so "1.5" is read as 1.
            if (i < n && d[i] == '.') {
                ++i;
                while (i < n && std::isdigit(d[i])) ++i;
            }
            if (i >= n) {
                fail("command without a parameter character");
                break;
            }
            const uint8_t term = d[i++];
            const bool last = term >= 0x40 && term <= 0x5E;
            // Upper-casing lets the combined lower-case terminators match the table, so ESC &l1o0E
            // yields &lO and then &lE.
            const char key = static_cast<char>(std::toupper(term));
            const int v = static_cast<int>(sign * value);
            const std::string command{char(parameterised), char(group), key};
            if (command == "*tR") page.resolution = v;
            else if (command == "&lA") page.paperSize = v;
            else if (command == "&lO") page.orientation = v;
            else if (command == "&lE") {}
            else if (command == "*rF") page.presentation = v;
            else if (command == "*pX") {}
            else if (command == "*pY") page.cursorY = v;
            else if (command == "*rA") { page.rasterStarted = true; row = 0; }
            else if (command == "*rC" || command == "*rB") page.rasterEnded = true;
            else if (command == "*bM") compression = v;
            else if (command == "*bY") row += v;
            else if (command == "*bW") {
                // The data follows the terminator directly, so a transfer that is not last would
                // leave the bytes ambiguous.
                if (!last) fail("transfer raster must end the command");
                // Decoding stops here, because the remaining bytes cannot be located.
                if (i + size_t(v) > n) {
                    fail("raster data past the end");
                    return page;
                }
                std::string error;
                // A row number seen twice keeps only the last data.
                page.rows[row++] = decompress(compression, d + i, size_t(v), error);
                if (!error.empty()) fail(error);
                i += size_t(v);
            } else {
                fail("unknown command " + command);
            }
            if (last) break;
        }
    }
    return page;
}

} // namespace printer::test
