#include "platform/printer/EscpBitImageWriter.h"

#include <vector>

namespace printer {

namespace {

constexpr char esc = 0x1B;

// Paper feed owed to the printer, sent in ESC J steps of at most 255 before the next image.
class FeedAccumulator {
public:
    explicit FeedAccumulator(std::string& out) : out_(out) {}
    void add(int units) { pending_ += units; }
    void flush()
    {
        while (pending_ > 0) {
            int n = pending_ > 255 ? 255 : pending_;
            out_ += {esc, 'J', static_cast<char>(n)};
            pending_ -= n;
        }
    }

private:
    std::string& out_;
    int pending_ = 0;
};

} // namespace

std::string EscpBitImageWriter::writePage(const PageRaster& page, const PageFormat& format) const
{
    const int pins = 8 * head_.bytesPerColumn;
    const int bandDots = pins * head_.passes;           // page columns per band
    const int dotFeed = head_.feedUnits / format.xdpi;  // feed units per page dot along the feed
    const int columns = page.height();                  // carriage columns
    const int bpc = head_.bytesPerColumn;

    std::string out;
    out += {esc, '@'};
    out += {esc, 'U', 1};  // unidirectional, so that the passes of a band line up
    FeedAccumulator feed(out);

    std::vector<uint8_t> image(static_cast<size_t>(columns) * bpc);
    auto sendImage = [&](int parity) {
        // parity -1: every column; 0 or 1: only the even or the odd columns.
        int used = 0;
        for (int c = columns - 1; c >= 0 && used == 0; --c) {
            if (parity >= 0 && (c & 1) != parity) continue;
            for (int b = 0; b < bpc; ++b)
                if (image[static_cast<size_t>(c) * bpc + b]) used = c + 1;
        }
        if (used == 0) return;
        feed.flush();
        out += {esc, '*', static_cast<char>(head_.density), static_cast<char>(used & 0xFF), static_cast<char>(used >> 8)};
        for (int c = 0; c < used; ++c)
            for (int b = 0; b < bpc; ++b)
                out.push_back(parity < 0 || (c & 1) == parity ? static_cast<char>(image[static_cast<size_t>(c) * bpc + b]) : 0);
        out.push_back('\r');
    };

    for (int x0 = 0; x0 < page.width(); x0 += bandDots) {
        for (int pass = 0; pass < head_.passes; ++pass) {
            for (int c = 0; c < columns; ++c) {
                const int y = columns - 1 - c;
                for (int b = 0; b < bpc; ++b) {
                    uint8_t byte = 0;
                    for (int bit = 0; bit < 8; ++bit) {
                        const int x = x0 + pass + (b * 8 + bit) * head_.passes;
                        if (x < page.width() && page.dot(x, y)) byte |= static_cast<uint8_t>(0x80 >> bit);
                    }
                    image[static_cast<size_t>(c) * bpc + b] = byte;
                }
            }
            if (head_.noAdjacentDots) {
                sendImage(0);
                sendImage(1);
            } else {
                sendImage(-1);
            }
            feed.add(pass + 1 < head_.passes ? dotFeed : bandDots * dotFeed - (head_.passes - 1) * dotFeed);
        }
    }
    out.push_back('\f');
    out += {esc, '@'};
    return out;
}

} // namespace printer
