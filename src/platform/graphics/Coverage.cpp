/*
 * Sizes the bit mask and answers whether a rectangle is wholly covered. Inside covered, the band
 * summaries in full_ skip eight rows at once wherever every word of the rectangle's columns is
 * already full.
 */
#include "platform/graphics/Coverage.h"

#include <algorithm>

namespace gfx {

void Coverage::reset(int width, int height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    stride_ = size_t((width_ + 63) / 64);
    words_.assign(stride_ * size_t(height_), 0);
    // With width 100, stride is 2 and past is 28, so the low 28 bits of each row's last word (dots
    // 100 to 127) start covered.
    if (const int past = int(stride_ * 64) - width_; past > 0)
        for (size_t row = 0; row < size_t(height_); ++row) words_[row * stride_ + stride_ - 1] = ~uint64_t{0} >> (64 - past);
    // There is one summary bit per word in a uint64_t, so summaries are kept only for rows of at
    // most 64 words.
    full_.assign(stride_ <= 64 ? size_t((height_ + 7) / 8) : 0, 0);
}

bool Coverage::covered(int x1, int y1, int x2, int y2) const
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width_ - 1);
    y2 = std::min(y2, height_ - 1);
    // The rectangle is clipped to the mask first, so off-mask dots count as covered.
    if (x1 > x2 || y1 > y2) return true;
    const int w1 = x1 >> 6, w2 = x2 >> 6;
    const uint64_t first = ~uint64_t{0} >> (x1 & 63), last = ~uint64_t{0} << (63 - (x2 & 63));
    auto rowCovered = [&](int y) {
        const uint64_t* row = words_.data() + size_t(y) * stride_;
        if (w1 == w2) return (row[w1] & first & last) == (first & last);
        if ((row[w1] & first) != first || (row[w2] & last) != last) return false;
        for (int w = w1 + 1; w < w2; ++w)
            if (row[w] != ~uint64_t{0}) return false;
        return true;
    };
    // The words of the rectangle's columns, as bits of a band's summary.
    const uint64_t words =
        full_.empty() ? 0 : (w2 - w1 >= 63 ? ~uint64_t{0} : (uint64_t{1} << (w2 - w1 + 1)) - 1) << w1;
    for (int y = y1; y <= y2;) {
        // y | 7 is the last row of y's band of eight.
        const int bandEnd = std::min(y2, (y | 7));
        // A band whose words are all full covers any columns inside them, including when y starts
        // partway into the band.
        if (!full_.empty() && (full_[size_t(y >> 3)] & words) == words) {
            y = bandEnd + 1;
            continue;
        }
        for (; y <= bandEnd; ++y)
            if (!rowCovered(y)) return false;
    }
    return true;
}

} // namespace gfx
