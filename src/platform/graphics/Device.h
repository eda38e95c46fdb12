#pragma once
// A drawing surface of the graphics library: the emulated screen's video memory or a printer's
// page raster. The library does viewports, clipping, write modes, line and fill styles and the
// figures; a device only stores colour indices at absolute device coordinates that the library
// has already clipped to the device.
#include <cstdint>

namespace gfx {

enum class WriteMode : int16_t { copy = 0, exclusiveOr = 1 };

class Device {
public:
    virtual ~Device() = default;

    virtual int width() const = 0;   // pixels across; getmaxx() is width() - 1
    virtual int height() const = 0;  // pixels down;   getmaxy() is height() - 1

    // Colour indices are 0 to 15; a two-colour device keeps only bit 0 (a page: 0 paper, else ink).
    virtual void setPixel(int x, int y, int colour, WriteMode mode) = 0;
    virtual int getPixel(int x, int y) const = 0;

    // One horizontal run from x1 to x2 inclusive (x1 <= x2), already clipped. Devices override it
    // with a fast path; the default walks setPixel.
    virtual void fillSpan(int x1, int x2, int y, int colour, WriteMode mode)
    {
        for (int x = x1; x <= x2; ++x) setPixel(x, y, colour, mode);
    }

    // cleardevice: a screen clears to colour 0; a page is printed and starts blank again.
    virtual void clear() = 0;
};

} // namespace gfx
