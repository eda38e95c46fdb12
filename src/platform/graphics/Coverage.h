#pragma once
// A mask of the device's dots, one bit each, for drawing a picture from the top down. While a mask
// is set (setcoverage), a figure writes only the dots the mask does not cover yet and covers every
// dot it writes. Opaque figures (copy mode) drawn in the reverse of their painting order this way
// leave on the device exactly the dots that drawing them in order leaves, with every dot written
// once; and a figure whose dots all lie in a covered rectangle can be left out without drawing.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx {

class Coverage {
public:
    // Sized to a device of width x height dots, nothing covered.
    void reset(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Whether every dot of the rectangle (device coordinates, ends included) is covered. Dots off
    // the mask count as covered: no figure writes them. An empty rectangle is covered.
    bool covered(int x1, int y1, int x2, int y2) const;

    // Whether dots x1 to x2 of row y (x1 <= x2, all on the mask) are all covered.
    bool spanCovered(int x1, int x2, int y) const
    {
        const uint64_t* row = words_.data() + size_t(y) * stride_;
        const int w1 = x1 >> 6, w2 = x2 >> 6;
        const uint64_t first = ~uint64_t{0} >> (x1 & 63), last = ~uint64_t{0} << (63 - (x2 & 63));
        if (w1 == w2) return (~row[w1] & first & last) == 0;
        if ((~row[w1] & first) | (~row[w2] & last)) return false;
        for (int w = w1 + 1; w < w2; ++w)
            if (~row[w]) return false;
        return true;
    }

    // Covers dot (x, y); true when it was not covered before. (x, y) must lie on the mask.
    bool take(int x, int y)
    {
        uint64_t& w = words_[size_t(y) * stride_ + size_t(x >> 6)];
        const uint64_t bit = dot(x);
        const bool fresh = (w & bit) == 0;
        w |= bit;
        if (fresh && w == ~uint64_t{0}) noteFull(y, x >> 6);
        return fresh;
    }

    // Covers dots x1 to x2 of row y (x1 <= x2, all on the mask) and calls write(a, b) for each run
    // a..b among them that was not covered before, left to right.
    template <class Write>
    void takeSpan(int x1, int x2, int y, Write write)
    {
        uint64_t* row = words_.data() + size_t(y) * stride_;
        const int w1 = x1 >> 6, w2 = x2 >> 6;
        int runStart = -1, runEnd = -2;  // the run not yet written, carried across words
        for (int w = w1; w <= w2; ++w) {
            uint64_t mask = ~uint64_t{0};
            if (w == w1) mask &= ~uint64_t{0} >> (x1 & 63);
            if (w == w2) mask &= ~uint64_t{0} << (63 - (x2 & 63));
            uint64_t fresh = mask & ~row[w];
            row[w] |= mask;
            if (fresh && row[w] == ~uint64_t{0}) noteFull(y, w);
            while (fresh) {
                const int s = std::countl_zero(fresh);
                const int n = std::countl_one(fresh << s);
                const int a = (w << 6) + s, b = a + n - 1;
                if (a == runEnd + 1) {
                    runEnd = b;
                } else {
                    if (runStart >= 0) write(runStart, runEnd);
                    runStart = a, runEnd = b;
                }
                fresh = s + n >= 64 ? 0 : fresh & (~uint64_t{0} >> (s + n));
            }
        }
        if (runStart >= 0) write(runStart, runEnd);
    }

    // Covers dots y1 to y2 of column x (y1 <= y2, all on the mask) and calls write(a, b) for each
    // run of rows a..b among them that was not covered before, top to bottom.
    template <class Write>
    void takeColumn(int x, int y1, int y2, Write write)
    {
        const uint64_t bit = dot(x);
        uint64_t* w = words_.data() + size_t(y1) * stride_ + size_t(x >> 6);
        int runStart = -1;
        for (int y = y1; y <= y2; ++y, w += stride_) {
            if (*w & bit) {
                if (runStart >= 0) write(runStart, y - 1), runStart = -1;
            } else {
                *w |= bit;
                if (*w == ~uint64_t{0}) noteFull(y, x >> 6);
                if (runStart < 0) runStart = y;
            }
        }
        if (runStart >= 0) write(runStart, y2);
    }

    // Covers the dots of word w of row y given by `bits` (bit 63 is dot 64 w, bit 62 the next, as
    // a page's rows hold them; all on the mask) and gives those among them not covered before.
    uint64_t takeWord(int y, int w, uint64_t bits)
    {
        uint64_t& word = words_[size_t(y) * stride_ + size_t(w)];
        const uint64_t fresh = bits & ~word;
        word |= bits;
        if (fresh && word == ~uint64_t{0}) noteFull(y, w);
        return fresh;
    }

private:
    static uint64_t dot(int x) { return (uint64_t{1} << 63) >> (x & 63); }

    // Word w of row y has just become wholly covered: so is the word's column of its band of
    // eight rows, perhaps.
    void noteFull(int y, int w)
    {
        if (full_.empty()) return;
        const int band = y >> 3;
        const uint64_t* word = words_.data() + size_t(band) * 8 * stride_ + size_t(w);
        for (int r = band * 8, end = std::min(band * 8 + 8, height_); r < end; ++r, word += stride_)
            if (*word != ~uint64_t{0}) return;
        full_[size_t(band)] |= uint64_t{1} << w;
    }

    int width_ = 0, height_ = 0;
    size_t stride_ = 0;  // words per row; dot x of a row is bit 63 - x mod 64 of its word x / 64
    // The dots past the width are covered from the start (no figure writes them), so that the last
    // word of a row can be whole.
    std::vector<uint64_t> words_;
    // Bands of eight rows: bit w of band b set when word w of all its rows is wholly covered, so
    // that a rectangle mostly covered is told in a few tests instead of one for every row. Empty
    // when a row has more than 64 words.
    std::vector<uint64_t> full_;
};

} // namespace gfx
