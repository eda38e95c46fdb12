/*
 * Keeps four 64 KB planes for every mode. Through rowOffset, the current mode's layout decides
 * which byte holds pixel (x, y), and two-colour modes use plane 0 alone. setMode zeroes the
 * planes. The pixel accessors and the whole-screen conversion read the layout afresh on each call,
 * while the planar write and read take raw byte offsets.
 */
#include "platform/pc/VideoMemory.h"

#include <algorithm>

namespace pc {

VideoMemory::VideoMemory()
{
    // Each plane is a full segment even in two-colour modes, so any offset below planeSize is in
    // range for every layout.
    for (auto& p : planes_) p.assign(planeSize, 0);
}

void VideoMemory::setMode(const VideoMode& mode)
{
    mode_ = mode;
    clear();
}

void VideoMemory::clear()
{
    for (auto& p : planes_) std::fill(p.begin(), p.end(), uint8_t(0));
}

int VideoMemory::bytesPerRow() const
{
    return mode_.layout == MemoryLayout::hercules ? 90 : 80;
}

int VideoMemory::rowOffset(int y) const
{
    switch (mode_.layout) {
    // Row y lies in bank y % 4, at row y / 4 within that bank: for y = 5 the offset is 8192 + 90 =
    // 8282.
    case MemoryLayout::hercules: return bankSize * (y & 3) + 90 * (y >> 2);
    // Even rows lie in the first bank and odd rows in the second: y = 3 gives 8192 + 80 = 8272.
    case MemoryLayout::cga2: return bankSize * (y & 1) + 80 * (y >> 1);
    default: return 80 * y;
    }
}

void VideoMemory::writePlanar(int offset, uint8_t bitMask, int colour, int function)
{
    if (offset < 0 || offset >= planeSize) return;
    for (int k = 0; k < 4; ++k) {
        uint8_t& b = planes_[k][offset];
        const uint8_t src = (colour >> k) & 1 ? 0xFF : 0x00;
        uint8_t v;
        switch (function & 0x18) {
        case 0x08: v = b & src; break;
        case 0x10: v = b | src; break;
        case 0x18: v = b ^ src; break;
        default: v = src; break;
        }
        // Bits outside bitMask keep their old value in every plane.
        b = uint8_t((b & ~bitMask) | (v & bitMask));
    }
}

std::array<uint8_t, 8> VideoMemory::readPlanar(int offset) const
{
    std::array<uint8_t, 8> out{};
    if (offset < 0 || offset >= planeSize) return out;
    for (int k = 0; k < 4; ++k) {
        const uint8_t b = planes_[k][offset];
        // Bit 7 of each plane byte is the leftmost pixel, so pixel i reads bit 7 - i, and plane k
        // supplies bit k of its colour.
        for (int i = 0; i < 8; ++i)
            if (b & (0x80 >> i)) out[i] |= uint8_t(1 << k);
    }
    return out;
}

int VideoMemory::pixel(int x, int y) const
{
    if (!mode_.graphics() || x < 0 || y < 0 || x >= mode_.width || y >= mode_.height) return 0;
    const int off = byteOffset(x, y);
    const uint8_t bit = uint8_t(0x80 >> (x & 7));
    if (mode_.twoColour()) return (planes_[0][off] & bit) ? 1 : 0;
    int c = 0;
    for (int k = 0; k < 4; ++k)
        if (planes_[k][off] & bit) c |= 1 << k;
    return c;
}

void VideoMemory::setPixel(int x, int y, int colour)
{
    if (!mode_.graphics() || x < 0 || y < 0 || x >= mode_.width || y >= mode_.height) return;
    const int off = byteOffset(x, y);
    const uint8_t bit = uint8_t(0x80 >> (x & 7));
    // Only bit 0 of the colour reaches a two-colour screen.
    const int planes = mode_.twoColour() ? 1 : 4;
    for (int k = 0; k < planes; ++k) {
        if ((colour >> k) & 1) planes_[k][off] |= bit;
        else planes_[k][off] &= uint8_t(~bit);
    }
}

std::vector<uint8_t> VideoMemory::indices() const
{
    std::vector<uint8_t> out;
    if (!mode_.graphics()) return out;
    out.resize(std::size_t(mode_.width) * mode_.height);
    const bool mono = mode_.twoColour();
    for (int y = 0; y < mode_.height; ++y) {
        const int row = rowOffset(y);
        uint8_t* dst = &out[std::size_t(y) * mode_.width];
        for (int x = 0; x < mode_.width; ++x) {
            const int off = row + (x >> 3);
            const uint8_t bit = uint8_t(0x80 >> (x & 7));
            int c = (planes_[0][off] & bit) ? 1 : 0;
            if (!mono) {
                if (planes_[1][off] & bit) c |= 2;
                if (planes_[2][off] & bit) c |= 4;
                if (planes_[3][off] & bit) c |= 8;
            }
            dst[x] = uint8_t(c);
        }
    }
    return out;
}

} // namespace pc
