#pragma once
// Figures larger than any page, drawn cut to the page: a band, disc or circle whose half-widths
// run to millions of dots is worked out row by row (and, for a circle, column by column) over
// the page only, so that drawing it costs what the page costs, whatever the figure's size. The
// figures are those of the swept band, pieslice and arc, to within a dot at their edges.
// Everything is drawn with the graphics library in the colour and write mode in force.
#include <cstdint>

namespace plot {

// Figures with half-widths up to this many dots (a third of the largest page and more, some
// inches on every printer) are drawn by the graphics library itself; larger ones go through the
// functions below. The library's swept band costs a line across the page for every dot of its
// half-width, so the limit also bounds the time any one figure takes.
inline constexpr int64_t largeFigureDots = 1024;

struct DotBox {
    int64_t x1, y1, x2, y2;  // inclusive
};
// Whether a box of dots lies wholly off the page.
bool offPage(const DotBox& box);

// The swept band of an ellipse with half-axes a (across) and b (up and down) along the segment
// (x1, y1) to (x2, y2); not its centre line.
void fillLargeBand(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t a, int64_t b);
// A filled ellipse with half-axes rx and ry.
void fillLargeDisc(int64_t cx, int64_t cy, int64_t rx, int64_t ry);
// An ellipse outline with half-axes rx and ry.
void drawLargeCircle(int64_t cx, int64_t cy, int64_t rx, int64_t ry);

} // namespace plot
