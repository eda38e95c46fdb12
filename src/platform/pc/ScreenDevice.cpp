#include "platform/pc/ScreenDevice.h"

#include "platform/pc/EventPump.h"

#include <bit>
#include <cstring>

namespace pc {

namespace {

// The bits of one byte of a plane from `mask` combined with the plane's bit of the colour, as the
// graphics controller writes them in write mode 0 with set/reset on every plane: a copy sets or
// clears them, an exclusive-or flips them where the plane's bit is set.
inline void writeBits(uint8_t& b, uint8_t mask, bool set, bool exclusive)
{
    if (exclusive) {
        if (set) b ^= mask;
    } else {
        b = set ? uint8_t(b | mask) : uint8_t(b & ~mask);
    }
}

// A run of whole bytes of one plane: filled with 0xFF or 0 by a copy, inverted by an
// exclusive-or where the plane's bit is set.
inline void writeBytes(uint8_t* p, int count, bool set, bool exclusive)
{
    if (count <= 0) return;
    if (exclusive) {
        if (set)
            for (int i = 0; i < count; ++i) p[i] = uint8_t(~p[i]);
    } else {
        std::memset(p, set ? 0xFF : 0x00, size_t(count));
    }
}

} // namespace

void ScreenDevice::setPixel(int x, int y, int colour, gfx::WriteMode mode)
{
    drawingProgress();
    if (x < 0 || y < 0 || x >= memory_.width() || y >= memory_.height()) return;
    const int offset = memory_.rowOffset(y) + (x >> 3);
    if (offset < 0 || offset >= VideoMemory::planeSize) return;
    const uint8_t bit = uint8_t(0x80 >> (x & 7));
    const bool exclusive = mode == gfx::WriteMode::exclusiveOr;
    const int planes = memory_.mode().twoColour() ? 1 : 4;
    for (int k = 0; k < planes; ++k) writeBits(memory_.plane(k)[offset], bit, (colour >> k) & 1, exclusive);
}

void ScreenDevice::clear()
{
    memory_.clear();
    drawingProgress();
}

int ScreenDevice::getPixel(int x, int y) const { return memory_.pixel(x, y); }

// A run is written plane by plane: its first and last bytes through their masks, the bytes between
// whole, so a long span costs a few stores per plane rather than one controller write per byte.
void ScreenDevice::fillSpan(int x1, int x2, int y, int colour, gfx::WriteMode mode)
{
    drawingProgress();
    if (y < 0 || y >= memory_.height()) return;
    if (x1 < 0) x1 = 0;
    if (x2 >= memory_.width()) x2 = memory_.width() - 1;
    if (x1 > x2) return;
    const int row = memory_.rowOffset(y);
    const int firstByte = row + (x1 >> 3), lastByte = row + (x2 >> 3);
    if (firstByte < 0 || lastByte >= VideoMemory::planeSize) return;
    const uint8_t firstMask = uint8_t(0xFF >> (x1 & 7));
    const uint8_t lastMask = uint8_t(0xFF << (7 - (x2 & 7)));
    const bool exclusive = mode == gfx::WriteMode::exclusiveOr;
    const int planes = memory_.mode().twoColour() ? 1 : 4;
    for (int k = 0; k < planes; ++k) {
        uint8_t* p = memory_.plane(k);
        const bool set = (colour >> k) & 1;
        if (firstByte == lastByte) {
            writeBits(p[firstByte], uint8_t(firstMask & lastMask), set, exclusive);
            continue;
        }
        writeBits(p[firstByte], firstMask, set, exclusive);
        writeBytes(p + firstByte + 1, lastByte - firstByte - 1, set, exclusive);
        writeBits(p[lastByte], lastMask, set, exclusive);
    }
}

// A word of dots is eight bytes of each plane, the leftmost dot in bit 7 of the first as in the
// word's top bit: each plane's bytes are set or cleared through the word's bits at once.
void ScreenDevice::fillWord(int y, int word, uint64_t bits, int colour)
{
    drawingProgress();
    if (y < 0 || y >= memory_.height() || bits == 0) return;
    const int first = memory_.rowOffset(y) + 8 * word;
    const int planes = memory_.mode().twoColour() ? 1 : 4;
    if (first < 0 || first + 8 > VideoMemory::planeSize || std::endian::native != std::endian::little) {
        for (int i = 0; i < 8; ++i) {
            const uint8_t mask = uint8_t(bits >> (56 - 8 * i));
            if (mask == 0 || first + i < 0 || first + i >= VideoMemory::planeSize) continue;
            for (int k = 0; k < planes; ++k) writeBits(memory_.plane(k)[first + i], mask, (colour >> k) & 1, false);
        }
        return;
    }
    // Read as a little-endian number, byte 0 of the eight is the low byte: the word's top byte.
    const uint64_t mask = __builtin_bswap64(bits);
    for (int k = 0; k < planes; ++k) {
        uint8_t* const p = memory_.plane(k) + first;
        uint64_t v;
        std::memcpy(&v, p, 8);
        v = (colour >> k) & 1 ? v | mask : v & ~mask;
        std::memcpy(p, &v, 8);
    }
}

// A column is one bit in each of its rows' bytes; the rows' offsets follow the card's banks.
void ScreenDevice::fillColumn(int x, int y1, int y2, int colour, gfx::WriteMode mode)
{
    drawingProgress();
    if (x < 0 || x >= memory_.width()) return;
    if (y1 < 0) y1 = 0;
    if (y2 >= memory_.height()) y2 = memory_.height() - 1;
    const uint8_t bit = uint8_t(0x80 >> (x & 7));
    const bool exclusive = mode == gfx::WriteMode::exclusiveOr;
    const int planes = memory_.mode().twoColour() ? 1 : 4;
    for (int y = y1; y <= y2; ++y) {
        const int offset = memory_.rowOffset(y) + (x >> 3);
        if (offset < 0 || offset >= VideoMemory::planeSize) continue;
        for (int k = 0; k < planes; ++k) writeBits(memory_.plane(k)[offset], bit, (colour >> k) & 1, exclusive);
    }
}

} // namespace pc
