#include "plot/PlotPrimitives.h"

#include "platform/graphics/Graphics.h"
#include "plot/LargeFigures.h"
#include "views/SweepBand.h"

#include <algorithm>
#include <cmath>

namespace plot {

using views::Pen;
using views::sweepBand;

namespace {

void usePen(const Pen& pen)
{
    gfx::setcolor(pen.colour);
    gfx::setwritemode(pen.writeMode);
    gfx::setlinestyle(pen.lineStyle, 0xFFFF, 1);
}

// A length in dots worked out in floating point, truncated toward zero. Scales are refused long
// before the limit; it only keeps the conversion defined for any value a caller hands in.
int64_t dots(double value)
{
    constexpr double limit = 1e15;
    if (!(value == value)) return 0;
    return static_cast<int64_t>(std::clamp(value, -limit, limit));
}

// The vertical radius that the graphics library gives a disc or circle of radius r on this page.
int64_t verticalRadius(int64_t r)
{
    int xasp = 10000, yasp = 10000;
    gfx::getaspectratio(&xasp, &yasp);
    if (yasp <= 0) return r;
    return (r * xasp + yasp / 2) / yasp;
}

} // namespace

void plotLine(const Pen& pen, const PlotView& view, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    const PageDot a = view.toPage(x1, y1);
    const PageDot b = view.toPage(x2, y2);
    usePen(pen);
    gfx::line(a.x, a.y, b.x, b.y);
}

void plotTrace(const Pen& pen, const PlotView& view, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t width)
{
    const PageDot a = view.toPage(x1, y1);
    const PageDot b = view.toPage(x2, y2);
    const int64_t hx = dots(double(view.xdpi) * width / view.D * view.widthScale / 2.0 + 0.5);
    const int64_t hy = (hx * view.ydpi) / view.xdpi;
    usePen(pen);
    // A band reaches no further than its half-widths from the segment; one that misses the page
    // draws nothing, and one larger than any page is cut to it before it is drawn.
    const DotBox box{std::min(a.x, b.x) - hx - 1, std::min(a.y, b.y) - std::abs(hy) - 1,
                     std::max(a.x, b.x) + hx + 1, std::max(a.y, b.y) + std::abs(hy) + 1};
    if (hx > 0 && !offPage(box)) {
        if (hx <= largeFigureDots && hy <= largeFigureDots) {
            sweepBand(a.x, a.y, b.x, b.y, static_cast<int32_t>(hx), static_cast<int32_t>(hy), true);
            return;
        }
        fillLargeBand(a.x, a.y, b.x, b.y, hx, hy);
    }
    gfx::line(a.x, a.y, b.x, b.y);
}

void plotDisc(const Pen& pen, const PlotView& view, int16_t x, int16_t y, int startAngle, int endAngle, int16_t diameter)
{
    const PageDot centre = view.toPage(x, y);
    const int64_t r = dots(double(view.xdpi) * diameter / view.D * view.radiusScale + 0.5) / 2;
    usePen(pen);
    gfx::setfillstyle(gfx::solidFill, pen.colour);
    if (r < 0) return;  // a negative radius scale: no disc, as the graphics library draws none
    if (r <= largeFigureDots) {
        gfx::pieslice(centre.x, centre.y, startAngle, endAngle, static_cast<int>(r));
        return;
    }
    // Larger than any page: the whole disc, cut to the page (the items always plot whole discs).
    const int64_t ry = verticalRadius(r);
    if (offPage({centre.x - r, centre.y - ry, centre.x + r, centre.y + ry})) return;
    fillLargeDisc(centre.x, centre.y, r, ry);
}

void plotCircle(const Pen& pen, const PlotView& view, int16_t x, int16_t y, int16_t radius)
{
    const PageDot centre = view.toPage(x, y);
    const int64_t r = (int64_t{view.xdpi} * radius) / view.D;
    usePen(pen);
    if (r <= largeFigureDots) {
        gfx::arc(centre.x, centre.y, 0, 360, static_cast<int>(r));
        return;
    }
    const int64_t ry = verticalRadius(r);
    if (offPage({centre.x - r, centre.y - ry, centre.x + r, centre.y + ry})) return;
    drawLargeCircle(centre.x, centre.y, r, ry);
}

} // namespace plot
