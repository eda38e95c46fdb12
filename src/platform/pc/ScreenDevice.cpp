#include "platform/pc/ScreenDevice.h"

#include "platform/pc/EventPump.h"

namespace pc {

namespace {
int functionFor(gfx::WriteMode mode) { return mode == gfx::WriteMode::exclusiveOr ? 0x18 : 0x00; }
} // namespace

void ScreenDevice::setPixel(int x, int y, int colour, gfx::WriteMode mode)
{
    fillSpan(x, x, y, colour, mode);
}

void ScreenDevice::clear()
{
    memory_.clear();
    drawingProgress();
}

int ScreenDevice::getPixel(int x, int y) const { return memory_.pixel(x, y); }

void ScreenDevice::fillSpan(int x1, int x2, int y, int colour, gfx::WriteMode mode)
{
    drawingProgress();
    if (y < 0 || y >= memory_.height()) return;
    if (x1 < 0) x1 = 0;
    if (x2 >= memory_.width()) x2 = memory_.width() - 1;
    if (x1 > x2) return;
    const int row = memory_.rowOffset(y);
    const bool mono = memory_.mode().twoColour();
    const int function = functionFor(mode);
    for (int byte = x1 >> 3; byte <= x2 >> 3; ++byte) {
        const int first = byte == (x1 >> 3) ? (x1 & 7) : 0;
        const int last = byte == (x2 >> 3) ? (x2 & 7) : 7;
        const uint8_t mask = uint8_t((0xFF >> first) & (0xFF << (7 - last)));
        const int offset = row + byte;
        if (!mono) {
            memory_.writePlanar(offset, mask, colour & 15, function);
            continue;
        }
        uint8_t& b = memory_.mono()[offset];
        if (function == 0x18) {
            if (colour & 1) b ^= mask;
        } else {
            b = (colour & 1) ? uint8_t(b | mask) : uint8_t(b & ~mask);
        }
    }
}

} // namespace pc
