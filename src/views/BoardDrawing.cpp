#include "views/BoardDrawing.h"

#include "platform/graphics/Graphics.h"
#include "toolkit/Cursor.h"
#include "toolkit/panels/Panel.h"
#include "views/SweepBand.h"
#include "views/ViewColours.h"
#include "views/ViewTransforms.h"

#include <algorithm>

int16_t fastDrawing = 0;

namespace {

// The pointer hidden, the pen's colour and line style set and the view's panel as viewport with
// clipping, for the time of one figure; afterwards the whole screen is the viewport again and the
// pointer is back.
class ViewDrawing {
public:
    ViewDrawing(const Pen& pen, const ViewWindow& view)
    {
        toolkit::hideCursor();
        gfx::setcolor(viewColour(pen.colour));
        gfx::setlinestyle(pen.lineStyle, 0xFFFF, 1);
        // A view reaching past the screen's edge (the first view is taller than the 200 lines of
        // the CGA screen) is clipped to the screen: the graphics library refuses a viewport that
        // does not lie on the screen, and the figures would land relative to its corner instead.
        const toolkit::Panel& panel = *view.panel;
        gfx::setviewport(panel.x1, panel.y1, std::min<int>(panel.x2, gfx::getmaxx()),
                         std::min<int>(panel.y2, gfx::getmaxy()), 1);
    }
    ~ViewDrawing()
    {
        gfx::setviewport(0, 0, gfx::getmaxx(), gfx::getmaxy(), 1);
        toolkit::showCursor();
    }
    ViewDrawing(const ViewDrawing&) = delete;
    ViewDrawing& operator=(const ViewDrawing&) = delete;
};

} // namespace

int32_t halfPixels(const ViewWindow& view, int16_t size)
{
    if (view.extentX == 0) return 0;
    return (int32_t{view.pixelWidth} * size / view.extentX) / 2;
}

void drawBoardLine(const Pen& pen, const ViewWindow* view, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    const PanelPixel a = boardToScreen(*view, x1, y1);
    const PanelPixel b = boardToScreen(*view, x2, y2);
    ViewDrawing drawing(pen, *view);
    gfx::line(a.x, a.y, b.x, b.y);
}

void drawWideLine(const Pen& pen, const ViewWindow* view, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t width)
{
    const PanelPixel a = boardToScreen(*view, x1, y1);
    const PanelPixel b = boardToScreen(*view, x2, y2);
    ViewDrawing drawing(pen, *view);
    const int32_t r = halfPixels(*view, width);
    if (r > 1 && !fastDrawing) sweepBand(a.x, a.y, b.x, b.y, r, (r * 7) >> 3);
    gfx::line(a.x, a.y, b.x, b.y);
}

void drawDisc(const Pen& pen, const ViewWindow* view, int16_t x, int16_t y, int16_t startAngle, int16_t endAngle, int16_t diameter)
{
    const PanelPixel centre = boardToScreen(*view, x, y);
    ViewDrawing drawing(pen, *view);
    gfx::setfillstyle(gfx::solidFill, viewColour(pen.colour));
    const int32_t r = halfPixels(*view, diameter);
    if (fastDrawing)
        gfx::arc(centre.x, centre.y, startAngle, endAngle, r);
    else
        gfx::pieslice(centre.x, centre.y, startAngle, endAngle, r);
}
