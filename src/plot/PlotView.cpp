/*
 * Maps board units to printer dots for a plot, and turns a plotting scale into the divisor that
 * this mapping uses.
 */
#include "plot/PlotView.h"

#include <cmath>

namespace plot {

PageDot PlotView::toPage(int16_t x, int16_t y) const
{
    const int32_t px = (int32_t{xdpi} * (int32_t{x} - X)) / D;
    const int32_t py = int32_t{maxy} - (int32_t{ydpi} * (int32_t{y} - Y)) / D;
    return {px, py};
}

int16_t scaleDivisor(double scale)
{
    if (!(scale > 0.0) || !std::isfinite(scale)) return 0;
    // For example, scale 0.5 gives 2000, while scale 2000 gives 0.5, which truncates to 0 and is
    // refused.
    const double divisor = std::trunc(1000.0 / scale);
    if (divisor < 1.0 || divisor > 32767.0) return 0;
    return static_cast<int16_t>(divisor);
}

} // namespace plot
