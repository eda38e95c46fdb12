#include "plot/PlotPrimitives.h"

#include "platform/graphics/Graphics.h"
#include "views/SweepBand.h"

uint16_t plotMask = 0;

bool layerSelected(int layer)
{
    return layer >= 0 && layer <= 15 && (plotMask & (1u << layer)) != 0;
}

namespace {

void usePen(const Pen& pen)
{
    gfx::setcolor(pen.colour);
    gfx::setlinestyle(pen.lineStyle, 0xFFFF, 1);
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
    const auto hx = static_cast<int32_t>(double(view.xdpi) * width / view.D * view.widthScale / 2.0 + 0.5);
    const int32_t hy = (hx * view.ydpi) / view.xdpi;
    usePen(pen);
    sweepBand(a.x, a.y, b.x, b.y, hx, hy);
    gfx::line(a.x, a.y, b.x, b.y);
}

void plotDisc(const Pen& pen, const PlotView& view, int16_t x, int16_t y, int startAngle, int endAngle, int16_t diameter)
{
    const PageDot centre = view.toPage(x, y);
    const int32_t r = static_cast<int32_t>(double(view.xdpi) * diameter / view.D * view.radiusScale + 0.5) / 2;
    usePen(pen);
    gfx::setfillstyle(gfx::solidFill, pen.colour);
    gfx::pieslice(centre.x, centre.y, startAngle, endAngle, r);
}

void plotCircle(const Pen& pen, const PlotView& view, int16_t x, int16_t y, int16_t radius)
{
    const PageDot centre = view.toPage(x, y);
    const int32_t r = (int32_t{view.xdpi} * radius) / view.D;
    usePen(pen);
    gfx::arc(centre.x, centre.y, 0, 360, r);
}
