#include "plot/HuffmanDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <queue>
#include <vector>

namespace plot {

namespace {

constexpr int literalCodes = 257;  // the 256 byte values and the end of a block
constexpr int endOfBlock = 256;
constexpr int distanceCodes = 2;   // never used, but the format wants a complete code for them
constexpr int longestCode = 15;
constexpr int longestLengthCode = 7;
// The order in which the lengths of the code-length code are written.
constexpr int lengthCodeOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// The lengths of a Huffman code for symbols of the given frequencies, none longer than
// `limit` bits. Symbols that never occur get none; at least two symbols always get one, so that
// the code is complete, as every reader accepts.
std::vector<uint8_t> codeLengths(std::vector<uint64_t> frequency, int limit)
{
    const int count = int(frequency.size());
    for (int s = 0, used = int(std::count_if(frequency.begin(), frequency.end(), [](uint64_t f) { return f > 0; }));
         used < 2 && s < count; ++s)
        if (frequency[s] == 0) frequency[s] = 1, ++used;
    std::vector<uint8_t> lengths(count, 0);
    for (;;) {
        // Huffman's construction: join the two rarest until one tree is left; a symbol's length
        // is its depth.
        std::vector<int> parent(2 * count, -1);
        using Node = std::pair<uint64_t, int>;
        std::priority_queue<Node, std::vector<Node>, std::greater<>> rarest;
        for (int s = 0; s < count; ++s)
            if (frequency[s] > 0) rarest.push({frequency[s], s});
        int next = count;
        while (rarest.size() > 1) {
            const Node a = rarest.top();
            rarest.pop();
            const Node b = rarest.top();
            rarest.pop();
            parent[a.second] = parent[b.second] = next;
            rarest.push({a.first + b.first, next++});
        }
        int longest = 0;
        for (int s = 0; s < count; ++s) {
            int depth = 0;
            if (frequency[s] > 0)
                for (int n = s; parent[n] >= 0; n = parent[n]) ++depth;
            lengths[s] = uint8_t(std::min(depth, 255));
            longest = std::max(longest, depth);
        }
        if (longest <= limit) return lengths;
        // Too deep: flatten the frequencies (keeping every symbol that occurs) and build again.
        for (uint64_t& f : frequency)
            if (f > 0) f = f / 2 + 1;
    }
}

// Canonical codes for the lengths, bit-reversed because the format sends codes from their first
// bit while every other field goes from its lowest.
std::vector<uint16_t> canonicalCodes(const std::vector<uint8_t>& lengths)
{
    int perLength[longestCode + 2] = {};
    for (uint8_t l : lengths) ++perLength[l];
    perLength[0] = 0;
    int firstCode[longestCode + 2] = {};
    for (int l = 1, code = 0; l <= longestCode; ++l) {
        code = (code + perLength[l - 1]) << 1;
        firstCode[l] = code;
    }
    std::vector<uint16_t> codes(lengths.size(), 0);
    for (size_t s = 0; s < lengths.size(); ++s) {
        const int l = lengths[s];
        if (l == 0) continue;
        const unsigned code = unsigned(firstCode[l]++);
        unsigned reversed = 0;
        for (int b = 0; b < l; ++b) reversed |= ((code >> b) & 1u) << (l - 1 - b);
        codes[s] = uint16_t(reversed);
    }
    return codes;
}

} // namespace

HuffmanDeflate::HuffmanDeflate(std::string& out) : out_(out)
{
    // Deflate with a 32 KiB window, the fastest kind; the two bytes are a multiple of 31.
    out_ += '\x78';
    out_ += '\x01';
}

void HuffmanDeflate::bits(uint32_t value, int count)
{
    pending_ |= uint64_t(value) << pendingCount_;
    pendingCount_ += count;
    while (pendingCount_ >= 8) {
        out_ += char(pending_ & 0xFF);
        pending_ >>= 8;
        pendingCount_ -= 8;
    }
}

void HuffmanDeflate::flushBits()
{
    if (pendingCount_ > 0) out_ += char(pending_ & 0xFF);
    pending_ = 0;
    pendingCount_ = 0;
}

void HuffmanDeflate::block(const char* data, size_t size) { codeBlock(data, size, false); }

void HuffmanDeflate::finish(const char* data, size_t size)
{
    codeBlock(data, size, true);
    flushBits();
    for (int shift = 24; shift >= 0; shift -= 8) out_ += char((adler_ >> shift) & 0xFF);
}

void HuffmanDeflate::codeBlock(const char* data, size_t size, bool last)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    // The bytes' code: each byte value's frequency in this block, and the end of the block once.
    std::vector<uint64_t> frequency(literalCodes, 0);
    for (size_t i = 0; i < size; ++i) ++frequency[bytes[i]];
    frequency[endOfBlock] = 1;
    const std::vector<uint8_t> literalLengths = codeLengths(frequency, longestCode);
    const std::vector<uint16_t> literalCode = canonicalCodes(literalLengths);

    // The lengths of both codes in a row (distances: two codes of one bit), run-length coded:
    // 16 repeats the last length 3-6 times, 17 gives 3-10 zeros and 18 gives 11-138.
    std::vector<uint8_t> lengths(literalLengths);
    lengths.insert(lengths.end(), distanceCodes, 1);
    struct Run {
        uint8_t symbol, extra;
    };
    std::vector<Run> runs;
    for (size_t i = 0; i < lengths.size();) {
        const uint8_t l = lengths[i];
        size_t same = 1;
        while (i + same < lengths.size() && lengths[i + same] == l) ++same;
        i += same;
        if (l == 0) {
            for (; same >= 11; same -= std::min<size_t>(same, 138)) runs.push_back({18, uint8_t(std::min<size_t>(same, 138) - 11)});
            if (same >= 3) runs.push_back({17, uint8_t(same - 3)}), same = 0;
            for (; same > 0; --same) runs.push_back({0, 0});
        } else {
            runs.push_back({l, 0}), --same;
            for (; same >= 3; same -= std::min<size_t>(same, 6)) runs.push_back({16, uint8_t(std::min<size_t>(same, 6) - 3)});
            for (; same > 0; --same) runs.push_back({l, 0});
        }
    }
    std::vector<uint64_t> runFrequency(19, 0);
    for (const Run& r : runs) ++runFrequency[r.symbol];
    const std::vector<uint8_t> runLengths = codeLengths(runFrequency, longestLengthCode);
    const std::vector<uint16_t> runCode = canonicalCodes(runLengths);
    int lengthCodesSent = 19;
    while (lengthCodesSent > 4 && runLengths[lengthCodeOrder[lengthCodesSent - 1]] == 0) --lengthCodesSent;

    // The block's head: last or not, dynamic codes, how many codes of each kind, the lengths.
    bits(last ? 1 : 0, 1);
    bits(2, 2);
    bits(literalCodes - 257, 5);
    bits(distanceCodes - 1, 5);
    bits(uint32_t(lengthCodesSent - 4), 4);
    for (int i = 0; i < lengthCodesSent; ++i) bits(runLengths[lengthCodeOrder[i]], 3);
    static constexpr int extraBits[19] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 7};
    for (const Run& r : runs) {
        bits(runCode[r.symbol], runLengths[r.symbol]);
        if (extraBits[r.symbol] > 0) bits(r.extra, extraBits[r.symbol]);
    }

    // The bytes: each code and its length in one word, written a 32-bit piece at a time.
    std::array<uint32_t, 256> word{};
    for (int s = 0; s < 256; ++s) word[s] = uint32_t(literalCode[s]) | uint32_t(literalLengths[s]) << 16;
    const size_t start = out_.size();
    out_.resize(start + size * longestCode / 8 + 16);
    auto* to = reinterpret_cast<unsigned char*>(out_.data() + start);
    uint64_t pending = pending_;
    int pendingCount = pendingCount_;
    for (size_t i = 0; i < size; ++i) {
        const uint32_t w = word[bytes[i]];
        pending |= uint64_t(w & 0xFFFF) << pendingCount;
        pendingCount += int(w >> 16);
        if (pendingCount >= 32) {
            for (int b = 0; b < 4; ++b) *to++ = static_cast<unsigned char>(pending >> (8 * b));
            pending >>= 32;
            pendingCount -= 32;
        }
    }
    out_.resize(size_t(reinterpret_cast<char*>(to) - out_.data()));
    pending_ = pending;
    pendingCount_ = pendingCount;
    bits(literalCode[endOfBlock], literalLengths[endOfBlock]);

    // The check value runs over the uncompressed bytes, in pieces zlib's counter takes.
    for (size_t done = 0; done < size;) {
        const uInt piece = uInt(std::min<size_t>(size - done, 1u << 30));
        adler_ = uint32_t(adler32(adler_, bytes + done, piece));
        done += piece;
    }
}

} // namespace plot
