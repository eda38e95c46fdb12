#include "platform/host/PalettePng.h"

#include <array>
#include <cstddef>

namespace host {

namespace {

const std::array<uint32_t, 256>& crcTable()
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

void putBig32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    putBig32(out, uint32_t(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = start; i < out.size(); ++i) crc = crcTable()[(crc ^ out[i]) & 0xFF] ^ (crc >> 8);
    putBig32(out, crc ^ 0xFFFFFFFFu);
}

// Deflate's bit stream: values least significant bit first, Huffman codes most significant first.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    void bits(uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i) bit((value >> i) & 1);
    }
    void code(uint32_t value, int count)
    {
        for (int i = count - 1; i >= 0; --i) bit((value >> i) & 1);
    }
    void flush()
    {
        if (used_) out_.push_back(current_);
        current_ = 0;
        used_ = 0;
    }

private:
    void bit(uint32_t b)
    {
        current_ = uint8_t(current_ | (b << used_));
        if (++used_ == 8) flush();
    }
    std::vector<uint8_t>& out_;
    uint8_t current_ = 0;
    int used_ = 0;
};

// The fixed literal/length code of a symbol 0..287.
void fixedSymbol(BitWriter& w, unsigned symbol)
{
    if (symbol < 144) w.code(0x30 + symbol, 8);
    else if (symbol < 256) w.code(0x190 + (symbol - 144), 9);
    else if (symbol < 280) w.code(symbol - 256, 7);
    else w.code(0xC0 + (symbol - 280), 8);
}

// A match of `length` (3..258) at distance 1.
void runMatch(BitWriter& w, unsigned length)
{
    static constexpr unsigned base[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31,
                                        35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr int extra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2,
                                    3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    unsigned code = 28;
    while (base[code] > length) --code;
    fixedSymbol(w, 257 + code);
    w.bits(length - base[code], extra[code]);
    w.code(0, 5);  // distance code 0: distance 1
}

// The zlib stream of `data` in one fixed-code block.
std::vector<uint8_t> zlibStream(const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> out{0x78, 0x01};
    BitWriter w(out);
    w.bits(1, 1);  // the last block
    w.bits(1, 2);  // fixed codes
    std::size_t i = 0;
    while (i < data.size()) {
        std::size_t run = 0;
        if (i > 0)
            while (i + run < data.size() && run < 258 && data[i + run] == data[i - 1]) ++run;
        if (run >= 3) {
            runMatch(w, unsigned(run));
            i += run;
        } else {
            fixedSymbol(w, data[i]);
            ++i;
        }
    }
    fixedSymbol(w, 256);
    w.flush();
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBig32(out, (b << 16) | a);
    return out;
}

} // namespace

std::vector<uint8_t> palettePng(int width, int height, const std::vector<uint8_t>& indices,
                                const std::vector<pc::Rgb>& colours)
{
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putBig32(header, uint32_t(width));
    putBig32(header, uint32_t(height));
    header.insert(header.end(), {8, 3, 0, 0, 0});  // 8 bits, palette, deflate, no filter choice, no interlace
    putChunk(out, "IHDR", header);
    std::vector<uint8_t> palette;
    for (const pc::Rgb& c : colours) palette.insert(palette.end(), {c.r, c.g, c.b});
    putChunk(out, "PLTE", palette);
    std::vector<uint8_t> rows;
    rows.reserve(std::size_t(height) * (std::size_t(width) + 1));
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);  // filter: none
        const auto row = indices.begin() + std::ptrdiff_t(y) * width;
        rows.insert(rows.end(), row, row + width);
    }
    putChunk(out, "IDAT", zlibStream(rows));
    putChunk(out, "IEND", {});
    return out;
}

} // namespace host
