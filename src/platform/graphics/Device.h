#pragma once
// A drawing surface of the graphics library: the emulated screen's video memory or a printer's
// page raster. The library does viewports, clipping, write modes, line and fill styles and the
// figures; a device only stores colour indices at absolute device coordinates that the library
// has already clipped to the device.
#include <bit>
#include <cstddef>
#include <cstdint>

namespace gfx {

enum class WriteMode : int16_t { copy = 0, exclusiveOr = 1 };

// The rows of a device that keeps one bit per dot: colour 0 is paper and every other colour ink,
// the leftmost dot of a row in bit 7 of its first byte, rows `stride` bytes apart (a multiple of
// 8, so that a row can be written a 64-bit word at a time), bits past the width always 0.
struct DotRows {
    uint8_t* bits = nullptr;
    size_t stride = 0;
};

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

    // The dots of one 64-dot word of row y set to `colour` in copy mode: bit 63 of `bits` is dot
    // 64 word, bit 62 the next and so on, as a page's rows hold them; the dots whose bits are clear
    // stay as they are. Already clipped: every dot set lies on the device. The default writes
    // each run of set bits as a span.
    virtual void fillWord(int y, int word, uint64_t bits, int colour)
    {
        while (bits) {
            const int s = std::countl_zero(bits), n = std::countl_one(bits << s);
            fillSpan(64 * word + s, 64 * word + s + n - 1, y, colour, WriteMode::copy);
            bits = s + n >= 64 ? 0 : bits & (~uint64_t{0} >> (s + n));
        }
    }

    // cleardevice: a screen clears to colour 0; a page is printed and starts blank again.
    virtual void clear() = 0;

    // One vertical run from y1 to y2 inclusive (y1 <= y2), already clipped. The default walks
    // setPixel; a device with a faster column write overrides it.
    virtual void fillColumn(int x, int y1, int y2, int colour, WriteMode mode)
    {
        for (int y = y1; y <= y2; ++y) setPixel(x, y, colour, mode);
    }

    // Number of colours the device shows: 16, or 2 for a two-colour screen or a page.
    // getmaxcolor() is colours() - 1; imagesize() counts four bit planes for 16 colours, else one.
    virtual int colours() const { return 16; }

    // Shape of one pixel: xasp : yasp is its width to its height (10000 : 10000 when square).
    // Circles are drawn with a vertical radius of r * xasp / yasp so that they look round:
    // an EGA 640 x 350 screen has tall pixels; a page has the ratio ydpi : xdpi.
    virtual void aspectRatio(int& xasp, int& yasp) const
    {
        xasp = 10000;
        yasp = 10000;
    }

    // Display pages. setactivepage chooses the page that drawing goes to and setvisualpage the
    // one that is shown; a device with one page ignores both.
    virtual int pages() const { return 1; }
    virtual void setActivePage(int page) { (void)page; }
    virtual void setVisualPage(int page) { (void)page; }

    // restorecrtmode: the screen goes back to text mode (the device stays open; closegraph
    // destroys it). A page ignores it.
    virtual void restoreTextMode() {}

    // A device that keeps one bit per dot hands out its rows, and the library's figures write
    // them directly; null bits (the default) means every dot goes through the calls above.
    virtual DotRows dotRows() { return {}; }
};

} // namespace gfx
