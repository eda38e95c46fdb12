#pragma once
// Outlines drawn in exclusive-or, so that drawing the same one again removes it: the outline of
// a dragged panel and the corner marks of a rectangle being chosen.
#include "toolkit/ScreenRect.h"

namespace toolkit {

// The outline of the rectangle: top, bottom, left and right edge. Its corners may be given in
// any order.
void xorFrame(const ScreenRect& rect, int colour);
// Only the outer quarters of each edge of the rectangle.
void xorCorners(const ScreenRect& rect, int colour);

} // namespace toolkit
