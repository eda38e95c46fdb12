#pragma once
// Rasterises the library's figures onto a Device inside one clip rectangle, in absolute device
// coordinates. Every figure sets each of its pixels once, so exclusive-or drawing of the same
// figure twice leaves the device as it was, clipped parts included.
#include "platform/graphics/Coverage.h"
#include "platform/graphics/Device.h"
#include "platform/graphics/GraphState.h"

#include <cstdint>

namespace gfx::detail {

// Offsets symmetric about both axes, given row by row: for 0 <= y < rows, the offsets (x, y),
// (-x, y), (x, -y) and (-x, -y) for every x from lo[y] to hi[y] (none when lo[y] > hi[y]); and
// with `centre` the offset (0, 0) too.
struct SweepOffsets {
    const int* lo = nullptr;
    const int* hi = nullptr;
    int rows = 0;
    bool centre = false;
};

class Painter {
public:
    // On a device that hands out its dot rows (and with direct drawing on and no coverage mask
    // set) the figures write the rows themselves; otherwise every run and dot goes through the
    // device, only where the coverage mask, if one is set, does not cover it yet.
    Painter(Device& device, ClipRect clip);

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

    // The solid line from (x1, y1) to (x2, y2) drawn in copy mode at every offset of `offsets`:
    // the dots are those of line() at each offset, each written once, row by row: into the rows
    // of a device whose dot rows the painter writes (directRows()), elsewhere as spans.
    void sweptLine(int x1, int y1, int x2, int y2, const SweepOffsets& offsets, int colour);
    bool directRows() const { return rows_.bits != nullptr; }

    const ClipRect& clip() const { return clip_; }

private:
    // One run of a line (a span, a column or a dot) to the rows or the device.
    void run(bool xMajor, int lo, int hi, int n, int colour, WriteMode mode);
    // A clipped horizontal run painted with one pattern row.
    void patternRun(int x1, int x2, int y, uint8_t row, int colour);

    Device& device_;
    ClipRect clip_;
    DotRows rows_;
    Coverage* coverage_;
};

} // namespace gfx::detail
