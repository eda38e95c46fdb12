/*
 * Writes an 8-bit palette PNG to a stdio file without a compression library. Rows come from a
 * callback one at a time; each gets a filter byte and is compressed as it arrives into one
 * fixed-code deflate block. That block uses only literal bytes and matches one byte, two bytes or
 * one row back. The compressed bytes so far go out as an IDAT chunk after each row. putChunk
 * frames each chunk with its length and CRC, BitWriter packs the deflate bits, and ChunkWriter
 * records whether every write succeeded.
 */
#include "platform/host/PalettePng.h"

#include <algorithm>

#include <array>
#include <cstddef>

namespace host {

namespace {

const std::array<uint32_t, 256>& crcTable()
{
    // The standard CRC-32 table that PNG uses, built once on first use.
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
    // The CRC covers the type and data but not the length, so the start is taken after the length
    // is written.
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
        // Extra-bit values go out from their lowest bit, as deflate stores them.
        for (int i = 0; i < count; ++i) bit((value >> i) & 1);
    }
    void code(uint32_t value, int count)
    {
        for (int i = count - 1; i >= 0; --i) bit((value >> i) & 1);
    }
    void flush()
    {
        // A partial byte is padded with zero bits; this is only needed at the end of the stream.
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
    // Deflate's fixed code: 0..143 take 8 bits from 0x30, 144..255 take 9 bits from 0x190,
    // 256..279 take 7 bits from 0, and 280..287 take 8 bits from 0xC0; so the end symbol 256 is
    // seven zero bits.
    if (symbol < 144) w.code(0x30 + symbol, 8);
    else if (symbol < 256) w.code(0x190 + (symbol - 144), 9);
    else if (symbol < 280) w.code(symbol - 256, 7);
    else w.code(0xC0 + (symbol - 280), 8);
}

// A match of `length` (3..258) bytes at `distance` (1..32768) back.
void match(BitWriter& w, unsigned length, unsigned distance)
{
    static constexpr unsigned lengthBase[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31,
                                              35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr int lengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2,
                                          3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static constexpr unsigned distanceBase[] = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129,
                                                193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097,
                                                6145, 8193, 12289, 16385, 24577};
    static constexpr int distanceExtra[] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6,
                                            6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    // The largest base not above the length picks the code: length 12 finds base 11 at index 8,
    // giving symbol 265 with one extra bit of value 1.
    unsigned code = 28;
    while (lengthBase[code] > length) --code;
    fixedSymbol(w, 257 + code);
    w.bits(length - lengthBase[code], lengthExtra[code]);
    unsigned d = 29;
    while (distanceBase[d] > distance) --d;
    // Fixed distance codes are plain 5-bit numbers.
    w.code(d, 5);
    w.bits(distance - distanceBase[d], distanceExtra[d]);
}

// Writes chunks to a file, remembering whether every write succeeded.
class ChunkWriter {
public:
    explicit ChunkWriter(std::FILE* file) : file_(file) {}
    void raw(const uint8_t* data, std::size_t size)
    {
        // After one failed write nothing more is written, and ok() stays false.
        if (ok_ && size && std::fwrite(data, 1, size, file_) != size) ok_ = false;
    }
    void chunk(const char* type, const std::vector<uint8_t>& data)
    {
        std::vector<uint8_t> framed;
        putChunk(framed, type, data);
        raw(framed.data(), framed.size());
    }
    bool ok() const { return ok_; }

private:
    std::FILE* file_;
    bool ok_ = true;
};

} // namespace

bool writePalettePng(std::FILE* file, int width, int height, const PngRowSource& rowOf,
                     const std::vector<pc::Rgb>& colours)
{
    ChunkWriter out(file);
    static constexpr uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.raw(signature, sizeof signature);
    std::vector<uint8_t> header;
    putBig32(header, uint32_t(width));
    putBig32(header, uint32_t(height));
    header.insert(header.end(), {8, 3, 0, 0, 0});  // 8 bits, palette, deflate, no filter choice, no interlace
    out.chunk("IHDR", header);
    std::vector<uint8_t> palette;
    for (const pc::Rgb& c : colours) palette.insert(palette.end(), {c.r, c.g, c.b});
    out.chunk("PLTE", palette);

    // One zlib stream in one fixed-code block, cut into an IDAT chunk per row.
    std::vector<uint8_t> pending{0x78, 0x01};
    BitWriter w(pending);
    w.bits(1, 1);  // the last block
    w.bits(1, 2);  // fixed codes
    // Matches are looked for one byte back (runs of one colour), two bytes back (dithered
    // patterns, within the row) and one row back (rows like the row above), so only the row
    // above is kept besides the row being written.
    const std::size_t stride = std::size_t(width) + 1;
    std::vector<uint8_t> row(stride), above(stride);
    // Adler-32 of the uncompressed rows, filter bytes included, appended after the block ends.
    uint32_t a = 1, b = 0;
    bool anyBefore = false;
    // The last byte emitted, carried across row ends; a distance-1 match repeats it.
    uint8_t before = 0;
    for (int y = 0; y < height; ++y) {
        row[0] = 0;  // filter: none
        rowOf(y, row.data() + 1);
        for (uint8_t byte : row) {
            a = (a + byte) % 65521;
            b = (b + a) % 65521;
        }
        std::size_t i = 0;
        // Greedy matching: at each position the longest of the three candidates, capped at 258 and
        // at the row's end, is taken when it is at least 3 long, otherwise one literal is written.
        // A first row 0, 5, 5, 5, 5 gives literals 0 and 5, then a match of 3 at distance 1.
        while (i < row.size()) {
            const std::size_t most = std::min<std::size_t>(258, row.size() - i);
            std::size_t best = 0, distance = 0;
            if (anyBefore) {
                std::size_t run = 0;
                while (run < most && row[i + run] == before) ++run;
                best = run, distance = 1;
            }
            if (i >= 2) {
                std::size_t length = 0;
                while (length < most && row[i + length] == row[i + length - 2]) ++length;
                if (length > best) best = length, distance = 2;
            }
            if (y > 0) {
                std::size_t length = 0;
                while (length < most && row[i + length] == above[i + length]) ++length;
                if (length > best) best = length, distance = stride;
            }
            if (best >= 3) {
                match(w, unsigned(best), unsigned(distance));
                i += best;
                // before must follow the last byte the match copied.
                before = row[i - 1];
            } else {
                fixedSymbol(w, row[i]);
                before = row[i];
                ++i;
            }
            anyBefore = true;
        }
        // After the swap, above holds this row, and the old contents of row are overwritten by the
        // next rowOf call.
        row.swap(above);
        // The chunk takes the whole bytes pending; a partial byte stays in the BitWriter and
        // begins the next chunk, which works because the IDAT chunks join into one stream.
        out.chunk("IDAT", pending);
        pending.clear();
    }
    // End of block, then padding to a whole byte, then the Adler-32 in big-endian order as zlib
    // requires.
    fixedSymbol(w, 256);
    w.flush();
    putBig32(pending, (b << 16) | a);
    out.chunk("IDAT", pending);
    out.chunk("IEND", {});
    // False if any write to the file failed.
    return out.ok();
}

} // namespace host
