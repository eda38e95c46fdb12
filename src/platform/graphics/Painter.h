#pragma once
// Rasterises the library's figures onto a Device inside one clip rectangle, in absolute device
// coordinates. Every figure sets each of its pixels once, so exclusive-or drawing of the same
// figure twice leaves the device as it was, clipped parts included.
#include "platform/graphics/Device.h"
#include "platform/graphics/GraphState.h"

#include <cstdint>

namespace gfx::detail {

class Painter {
public:
    Painter(Device& device, ClipRect clip) : device_(device), clip_(clip) {}

    void plot(int x, int y, int colour, WriteMode mode);
    void span(int x1, int x2, int y, int colour, WriteMode mode);
    void column(int x, int y1, int y2, int colour, WriteMode mode);

    // A line from (x1, y1) to (x2, y2), both ends included; bit 15 of `pattern` belongs to the
    // first pixel, bit 14 to the second and so on, repeating every 16 pixels. The pixels are the
    // same whatever the clip rectangle: clipping only leaves some of them out.
    void line(int x1, int y1, int x2, int y2, int colour, WriteMode mode, uint16_t pattern);

    // A horizontal run painted with an 8 x 8 pattern aligned to the device: bit 7 - (x mod 8) of
    // row y mod 8 set paints `colour`, clear paints colour 0. Always overwrites.
    void patternSpan(int x1, int x2, int y, const uint8_t* rows, int colour);

    const ClipRect& clip() const { return clip_; }

private:
    Device& device_;
    ClipRect clip_;
};

} // namespace gfx::detail
