#pragma once
// The page transform of a plot: board units to printer dots. At scale 1 one board unit is a
// thousandth of an inch; the origin (X, Y) falls on the left end of the page's bottom edge, board x
// grows to the right and board y up the page.
#include "board/BoardPoint.h"

#include <cstdint>

namespace plot {

struct PageDot {
    int32_t x = 0;
    int32_t y = 0;
};

struct PlotView {
    int16_t maxy = 0;  // largest y of the page
    int16_t xdpi = 0;  // dots per inch across the page
    int16_t ydpi = 0;  // dots per inch down the page
    int16_t X = 0;     // board origin
    int16_t Y = 0;
    int16_t D = 1000;  // scale divisor: 1000 / S, the same for both axes
    float widthScale = 1.0f;   // T: scales trace and text stroke widths
    float radiusScale = 1.0f;  // R: scales pin discs and holes

    // Board point to page dot, in 32-bit arithmetic truncating toward zero. The dots keep their
    // full range (points far off the page stay off it) and the graphics library clips them.
    PageDot toPage(int16_t x, int16_t y) const;
};

// The divisor of a plotting scale S: 1000 / S truncated toward zero. A divisor outside 1 to 32767
// (a scale of 0, a negative scale, text that is no number, or one beyond about 0.0306 to 1000)
// cannot be used: the result is 0 then.
int16_t scaleDivisor(double scale);

} // namespace plot
