#include "toolkit/XorFrame.h"

#include "toolkit/Globals.h"

#include <algorithm>

namespace toolkit {

namespace {

// Runs rasterOps.drawLine in XOR and puts the caller's raster function back afterwards.
class XorScope {
public:
    XorScope() : saved_(rasterState.rasterFunction) { rasterState.rasterFunction = raster::xorFunction; }
    ~XorScope() { rasterState.rasterFunction = saved_; }
    XorScope(const XorScope&) = delete;
    XorScope& operator=(const XorScope&) = delete;

private:
    int16_t saved_;
};

void line(int x1, int y1, int x2, int y2, int colour)
{
    rasterOps.drawLine(x1, y1, x2, y2, colour);
}

// A vertical edge between two horizontal ones leaves out their end pixels: each pixel of the
// outline is flipped exactly once, so the corners show.
void innerVertical(int x, int yTop, int yBottom, int colour)
{
    if (yBottom - yTop >= 2) line(x, yTop + 1, x, yBottom - 1, colour);
}

// The same rectangle with x1 <= x2 and y1 <= y2: a rectangle chosen by dragging may be given
// from any corner, and both figures are the same pixels whichever corner comes first.
ScreenRect ordered(const ScreenRect& r)
{
    return {std::min(r.x1, r.x2), std::min(r.y1, r.y2), std::max(r.x1, r.x2), std::max(r.y1, r.y2)};
}

} // namespace

void xorFrame(const ScreenRect& rect, int colour)
{
    const auto [x1, y1, x2, y2] = ordered(rect);
    XorScope scope;
    line(x1, y1, x2, y1, colour);
    if (y2 != y1) line(x1, y2, x2, y2, colour);
    innerVertical(x1, y1, y2, colour);
    if (x2 != x1) innerVertical(x2, y1, y2, colour);
}

void xorCorners(const ScreenRect& rect, int colour)
{
    const auto [x1, y1, x2, y2] = ordered(rect);
    XorScope scope;
    const int qx = (x2 - x1) / 4;
    const int qy = (y2 - y1) / 4;
    for (int y : {y1, y2}) {
        if (y == y2 && y2 == y1) break;
        line(x1, y, x1 + qx, y, colour);
        line(x2 - qx, y, x2, y, colour);
    }
    for (int x : {x1, x2}) {
        if (x == x2 && x2 == x1) break;
        if (qy >= 1) {
            line(x, y1 + 1, x, y1 + qy, colour);
            line(x, y2 - qy, x, y2 - 1, colour);
        }
    }
}

} // namespace toolkit
