/*
 * Stores dots one bit each, in rows padded to eight-byte strides. The span operations mask the
 * partial first and last bytes and treat the whole bytes between them in bulk. None of the methods
 * check coordinates, so callers must keep x and y within the page.
 */
#include "platform/printer/PageRaster.h"

#include <algorithm>
#include <cstring>

namespace printer {

namespace {

// Mask of the dots from bit position a to b (0 = leftmost dot of the byte) inclusive.
uint8_t byteMask(int a, int b)
{
    // For a = 2 and b = 5: 0x3F & 0xFC = 0x3C, the middle four dots.
    return static_cast<uint8_t>((0xFFu >> a) & (0xFFu << (7 - b)));
}

} // namespace

// A 100-dot row needs 13 bytes but gets a stride of 16.
PageRaster::PageRaster(int width, int height)
    : width_(width), height_(height), stride_(((static_cast<size_t>(width) + 63) / 64) * 8),
      bits_(stride_ * static_cast<size_t>(height), 0)
{
}

void PageRaster::setDot(int x, int y, bool ink)
{
    uint8_t bit = static_cast<uint8_t>(0x80u >> (x & 7));
    uint8_t& b = mutableRow(y)[x >> 3];
    b = ink ? (b | bit) : (b & ~bit);
}

void PageRaster::flipDot(int x, int y)
{
    mutableRow(y)[x >> 3] ^= static_cast<uint8_t>(0x80u >> (x & 7));
}

void PageRaster::fillSpan(int x1, int x2, int y, bool ink)
{
    uint8_t* r = mutableRow(y);
    int first = x1 >> 3;
    int last = x2 >> 3;
    // When both ends fall in one byte, a single mask covers only x1 to x2.
    if (first == last) {
        uint8_t m = byteMask(x1 & 7, x2 & 7);
        r[first] = ink ? (r[first] | m) : (r[first] & ~m);
        return;
    }
    uint8_t head = byteMask(x1 & 7, 7);
    uint8_t tail = byteMask(0, x2 & 7);
    r[first] = ink ? (r[first] | head) : (r[first] & ~head);
    r[last] = ink ? (r[last] | tail) : (r[last] & ~tail);
    if (last - first > 1) std::memset(r + first + 1, ink ? 0xFF : 0x00, static_cast<size_t>(last - first - 1));
}

void PageRaster::flipSpan(int x1, int x2, int y)
{
    uint8_t* r = mutableRow(y);
    int first = x1 >> 3;
    int last = x2 >> 3;
    if (first == last) {
        r[first] ^= byteMask(x1 & 7, x2 & 7);
        return;
    }
    r[first] ^= byteMask(x1 & 7, 7);
    r[last] ^= byteMask(0, x2 & 7);
    int i = first + 1;
    // Full bytes are inverted eight at a time through a 64-bit word copied with memcpy, which
    // needs no alignment; leftover bytes are inverted one by one.
    for (; i + 8 <= last; i += 8) {
        uint64_t w;
        std::memcpy(&w, r + i, 8);
        w = ~w;
        std::memcpy(r + i, &w, 8);
    }
    for (; i < last; ++i) r[i] = static_cast<uint8_t>(~r[i]);
}

bool PageRaster::rowBlank(int y) const
{
    const uint8_t* r = row(y);
    return std::all_of(r, r + stride_, [](uint8_t b) { return b == 0; });
}

bool PageRaster::blank() const
{
    return std::all_of(bits_.begin(), bits_.end(), [](uint8_t b) { return b == 0; });
}

void PageRaster::clear()
{
    std::fill(bits_.begin(), bits_.end(), 0);
}

} // namespace printer
