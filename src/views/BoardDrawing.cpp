#include "views/BoardDrawing.h"

#include "platform/graphics/Coverage.h"
#include "platform/graphics/Graphics.h"
#include "toolkit/CursorGuards.h"
#include "toolkit/panels/Panel.h"
#include "views/SweepBand.h"
#include "views/ViewColours.h"
#include "views/ViewTransforms.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace views {

using board::BoardArea;

int16_t fastDrawing = 0;
int16_t topDownRedraw = 1;

namespace {

// The pixels drawn so far by a top-down drawing; null when none is active.
gfx::Coverage* drawnPixels = nullptr;

// The pixels a figure may touch, relative to the view's panel, inclusive.
struct FigureBox {
    int32_t x1, y1, x2, y2;
};

FigureBox around(PanelPixel a, PanelPixel b, int32_t marginX, int32_t marginY)
{
    return {std::min<int32_t>(a.x, b.x) - marginX, std::min<int32_t>(a.y, b.y) - marginY,
            std::max<int32_t>(a.x, b.x) + marginX, std::max<int32_t>(a.y, b.y) + marginY};
}

// The pixels of a figure's box on the screen, clipped to the view's panel and to the screen (a view
// reaching past the screen's edge, as the first view does on the 200 lines of the CGA screen, is
// clipped to the screen); empty when x1 > x2 or y1 > y2.
struct ScreenBox {
    int32_t x1, y1, x2, y2;
};

// The screen's last column and row. While a top-down drawing is active they are read off its mask,
// which has the screen's size: a redraw asks for them for every figure and every item it tests.
int lastColumn() { return drawnPixels ? drawnPixels->width() - 1 : gfx::getmaxx(); }
int lastRow() { return drawnPixels ? drawnPixels->height() - 1 : gfx::getmaxy(); }

ScreenBox onScreen(const toolkit::Panel& panel, const FigureBox& box)
{
    return {std::max<int32_t>(panel.x1 + box.x1, panel.x1), std::max<int32_t>(panel.y1 + box.y1, panel.y1),
            std::min<int32_t>(panel.x1 + box.x2, std::min<int>(panel.x2, lastColumn())),
            std::min<int32_t>(panel.y1 + box.y2, std::min<int>(panel.y2, lastRow()))};
}

// Whether nothing drawn into the box can show: it is empty, or a top-down drawing has drawn all of it.
bool hidden(const ScreenBox& b)
{
    return b.x1 > b.x2 || b.y1 > b.y2 || (drawnPixels && drawnPixels->covered(b.x1, b.y1, b.x2, b.y2));
}

// For the time of one figure: the pen's colour, line style and write mode set and the view's panel as the
// viewport with clipping, and the pointer kept out of the way of the pixels the figure may touch
// (hidden while it lies there, otherwise held still); afterwards the whole screen is the viewport
// again and the pointer as it was. A figure wholly outside the view draws nothing at all.
class ViewDrawing {
public:
    ViewDrawing(const Pen& pen, const ViewWindow& view, const FigureBox& box)
    {
        // The viewport is clipped to the screen as the box is: the graphics library refuses a
        // viewport that does not lie on the screen, and the figures would land relative to its
        // corner instead.
        const toolkit::Panel& panel = *view.panel;
        const int right = std::min<int>(panel.x2, lastColumn()), bottom = std::min<int>(panel.y2, lastRow());
        const ScreenBox pixels = onScreen(panel, box);
        visible_ = !hidden(pixels);
        if (!visible_) return;
        protected_.emplace(toolkit::ScreenRect{int(pixels.x1), int(pixels.y1), int(pixels.x2), int(pixels.y2)});
        gfx::setcolor(viewColour(pen.colour));
        gfx::setlinestyle(pen.lineStyle, 0xFFFF, 1);
        exclusive_ = pen.writeMode != 0;
        if (exclusive_) gfx::setwritemode(gfx::xorPut);
        gfx::setviewport(panel.x1, panel.y1, right, bottom, 1);
    }
    ~ViewDrawing()
    {
        if (!visible_) return;
        if (exclusive_) gfx::setwritemode(gfx::copyPut);
        gfx::setviewport(0, 0, lastColumn(), lastRow(), 1);
    }
    ViewDrawing(const ViewDrawing&) = delete;
    ViewDrawing& operator=(const ViewDrawing&) = delete;

    bool visible() const { return visible_; }

private:
    bool visible_ = false;
    bool exclusive_ = false;  // an exclusive-or pen: copying again afterwards
    std::optional<toolkit::ProtectedRect> protected_;  // given back after the viewport
};

} // namespace

TopDownDrawing::TopDownDrawing()
{
    if (drawnPixels) return;
    thread_local gfx::Coverage mask;
    mask.reset(gfx::getmaxx() + 1, gfx::getmaxy() + 1);
    if (!gfx::setcoverage(&mask)) return;
    drawnPixels = &mask;
    active_ = true;
}

TopDownDrawing::~TopDownDrawing()
{
    if (!active_) return;
    gfx::setcoverage(nullptr);
    drawnPixels = nullptr;
}

std::optional<BoardArea> viewArea(const ViewWindow& view)
{
    if (view.pixelWidth <= 0 || view.pixelHeight <= 0 || view.extentX <= 0 || view.extentY <= 0 || !view.panel)
        return std::nullopt;
    // The pixels a figure may touch, relative to the panel: 0 to w across, 0 to h down (clipped
    // to the screen, as ViewDrawing clips).
    const toolkit::Panel& panel = *view.panel;
    const double w = std::min<int>(panel.x2, gfx::getmaxx()) - panel.x1;
    const double h = std::min<int>(panel.y2, gfx::getmaxy()) - panel.y1;
    // Board units per pixel, across and up. A point's pixel lies within one pixel of its exact
    // place (quotients truncate); a band reaches r pixels around its points and a disc r + 1
    // across and 2 (r + 1) up and down, where r (halfPixels) is at most the figure's reach in
    // board units times pixelWidth / extentX. Two pixels of slack on every side cover the
    // truncation and the disc's extra pixel; the reach counts once across and 2 k times up and
    // down, where k is how many more board units a pixel spans up than across.
    const double ux = double(view.extentX) / view.pixelWidth, uy = double(view.extentY) / view.pixelHeight;
    BoardArea area;
    area.x1 = int32_t(std::floor(view.originX - 2 * ux)) - 1;
    area.x2 = int32_t(std::ceil(view.originX + (w + 2) * ux)) + 1;
    area.y1 = int32_t(std::floor(view.originY + (view.pixelHeight - h - 3) * uy)) - 1;
    area.y2 = int32_t(std::ceil(view.originY + (view.pixelHeight + 3) * uy)) + 1;
    area.widenX = 1;
    area.widenY = 2 * uy / ux;
    return area;
}

int32_t halfPixels(const ViewWindow& view, int16_t size)
{
    if (view.extentX == 0) return 0;
    return (int32_t{view.pixelWidth} * size / view.extentX) / 2;
}

bool figureHidden(const ViewWindow& view, const board::FigureExtent& extent)
{
    if (extent.empty || !drawnPixels || !view.panel || view.pixelWidth <= 0 || view.pixelHeight <= 0 ||
        view.extentX <= 0 || view.extentY <= 0)
        return false;
    // The pixels of the extent's corners as boardToScreen finds them, without its 16-bit
    // wrapping: when no corner wraps, no point between them does, and every point of the figure
    // lands between the corners' pixels (the transform only grows, or only shrinks, along each
    // axis).
    auto fits = [](int64_t v) { return v >= INT16_MIN && v <= INT16_MAX; };
    auto across = [&](int16_t x, int64_t& px) {
        const int64_t d = int64_t{x} - view.originX;
        px = d * view.pixelWidth / view.extentX;
        return fits(d) && fits(px);
    };
    auto down = [&](int16_t y, int64_t& py) {
        const int64_t d = int64_t{y} - view.originY;
        const int64_t up = d * view.pixelHeight / view.extentY;
        py = view.pixelHeight - up;
        return fits(d) && fits(up) && fits(py);
    };
    int64_t left, right, top, bottom;
    if (!across(extent.x1, left) || !across(extent.x2, right) || !down(extent.y2, top) || !down(extent.y1, bottom))
        return false;
    // Around its points a band reaches r pixels and a disc r + 1 across and 2 (r + 1) up and
    // down, r being at most the reach in pixels across (see halfPixels).
    const int64_t r = (int64_t{view.pixelWidth} * extent.reach + view.extentX - 1) / view.extentX;
    const FigureBox box{int32_t(left - r - 1), int32_t(top - 2 * (r + 1)), int32_t(right + r + 1),
                        int32_t(bottom + 2 * (r + 1))};
    // Clipped as ViewDrawing clips each of the figure's parts.
    return hidden(onScreen(*view.panel, box));
}

bool viewDrawn(const ViewWindow& view)
{
    if (!drawnPixels || !view.panel) return false;
    const toolkit::Panel& panel = *view.panel;
    const ScreenBox all = onScreen(panel, FigureBox{0, 0, panel.x2 - panel.x1, panel.y2 - panel.y1});
    return all.x1 <= all.x2 && all.y1 <= all.y2 && drawnPixels->covered(all.x1, all.y1, all.x2, all.y2);
}

void drawBoardLine(const Pen& pen, const ViewWindow* view, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    const PanelPixel a = boardToScreen(*view, x1, y1);
    const PanelPixel b = boardToScreen(*view, x2, y2);
    ViewDrawing drawing(pen, *view, around(a, b, 0, 0));
    if (drawing.visible()) gfx::line(a.x, a.y, b.x, b.y);
}

void drawWideLine(const Pen& pen, const ViewWindow* view, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t width)
{
    const PanelPixel a = boardToScreen(*view, x1, y1);
    const PanelPixel b = boardToScreen(*view, x2, y2);
    const int32_t r = halfPixels(*view, width);
    const bool swept = r > 1 && !fastDrawing;
    ViewDrawing drawing(pen, *view, around(a, b, swept ? r : 0, swept ? r : 0));
    if (!drawing.visible()) return;
    // The centre line goes with the band (into the same rows, when the band is drawn row by row).
    if (swept)
        sweepBand(a.x, a.y, b.x, b.y, r, (r * 7) >> 3, true);
    else
        gfx::line(a.x, a.y, b.x, b.y);
}

void drawDisc(const Pen& pen, const ViewWindow* view, int16_t x, int16_t y, int16_t startAngle, int16_t endAngle, int16_t diameter)
{
    const PanelPixel centre = boardToScreen(*view, x, y);
    const int32_t r = halfPixels(*view, diameter);
    // The library corrects the vertical radius for the pixels' aspect; twice the radius covers it
    // on every screen.
    const int32_t margin = std::abs(r) + 1;
    ViewDrawing drawing(pen, *view, around(centre, centre, margin, 2 * margin));
    if (!drawing.visible()) return;
    gfx::setfillstyle(gfx::solidFill, viewColour(pen.colour));
    if (fastDrawing)
        gfx::arc(centre.x, centre.y, startAngle, endAngle, r);
    else
        gfx::pieslice(centre.x, centre.y, startAngle, endAngle, r);
}

} // namespace views
