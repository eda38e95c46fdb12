#pragma once
// Outlines drawn in exclusive-or, so that drawing the same one again removes it: the outline of
// a dragged panel and the corner marks of a rectangle being chosen.
namespace toolkit {

// The outline of the rectangle: top, bottom, left and right edge.
void xorFrame(int x1, int y1, int x2, int y2, int colour);
// Only the outer quarters of each edge of the rectangle.
void xorCorners(int x1, int y1, int x2, int y2, int colour);

} // namespace toolkit
