/*
 * Draws a view's background, frame and corner grip, and switches the view between current and not
 * current. Rectangles are given relative to the panel's top-left corner and are moved onto the
 * screen by onScreen, and their colours pass through viewColour. Activating and deactivating a
 * view also change its panel's size limits and whether it can be moved.
 */
#include "views/ViewFrame.h"

#include "platform/graphics/Graphics.h"
#include "toolkit/CursorGuards.h"
#include "toolkit/panels/Dragging.h"
#include "toolkit/panels/Panel.h"
#include "views/ViewColours.h"

#include <algorithm>

namespace views {

namespace {

toolkit::ScreenRect onScreen(const ViewWindow& view, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    const toolkit::Panel& panel = *view.panel;
    // For example, (30, 20) to (10, 5) on a panel at (100, 50) gives (110, 55) to (130, 70).
    return {panel.x1 + std::min(x1, x2), panel.y1 + std::min(y1, y2), panel.x1 + std::max(x1, x2),
            panel.y1 + std::max(y1, y2)};
}

// The largest size of a current view: three quarters of the screen, in 16-bit arithmetic.
int16_t threeQuarters(int max) { return static_cast<int16_t>(static_cast<int16_t>(max * 3) / 4); }

void markView(ViewWindow& view, int colour)
{
    const Pen pen(colour);
    const toolkit::HiddenPointer hidden;
    // Only the frame and grip are redrawn; the background and the items inside are left as they
    // are.
    drawPanelRect(pen, view, 0, 0, view.pixelWidth, view.pixelHeight);
    fillPanelRect(pen, view, 0, 0, 10, 10);
}

} // namespace

void drawPanelRect(const Pen& pen, const ViewWindow& view, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    const toolkit::ScreenRect r = onScreen(view, x1, y1, x2, y2);
    gfx::setcolor(viewColour(pen.colour));
    gfx::setwritemode(pen.writeMode);
    gfx::setlinestyle(pen.lineStyle, 0xFFFF, 1);
    gfx::rectangle(r.x1, r.y1, r.x2, r.y2);
}

void fillPanelRect(const Pen& pen, const ViewWindow& view, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    const toolkit::ScreenRect r = onScreen(view, x1, y1, x2, y2);
    gfx::setfillstyle(gfx::solidFill, viewColour(pen.colour));
    gfx::bar(r.x1, r.y1, r.x2, r.y2);
}

void drawViewFrame(ViewWindow& view)
{
    const toolkit::HiddenPointer hidden;
    fillPanelRect(*view.backgroundPen, view, 0, 0, view.pixelWidth, view.pixelHeight);
    drawPanelRect(*view.framePen, view, 0, 0, view.pixelWidth, view.pixelHeight);
    fillPanelRect(*view.framePen, view, 0, 0, 10, 10);
}

void deactivateView(ViewWindow& view)
{
    markView(view, 0);
    toolkit::Panel* panel = view.panel;
    // The minimum and maximum are both the present size, so the panel cannot be resized.
    setSizeLimits(panel, panel->x2 - panel->x1, panel->y2 - panel->y1, panel->x2 - panel->x1, panel->y2 - panel->y1);
    panel->movable = 0;
}

void activateView(ViewWindow& view)
{
    markView(view, 15);
    // For example, on a screen where getmaxx is 639 and getmaxy is 479, 1917 / 4 gives 479 and
    // 1437 / 4 gives 359.
    setSizeLimits(view.panel, 20, 20, threeQuarters(gfx::getmaxx()), threeQuarters(gfx::getmaxy()));
    view.panel->movable = 1;
}

} // namespace views
