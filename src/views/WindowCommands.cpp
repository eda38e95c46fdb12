/*
 * Handles the Window menu's view commands. Each handler picks its view, either the current one or
 * one the user clicks through askForView. It then changes that view's origin and extent with the
 * area functions, or changes which view is current, and redraws. The area functions keep a view
 * within the 11000 by 8000 board in 16-bit values, using unsigned comparisons at the far edges.
 * currentView is shared: POP deactivates the old view before switching, and DELETE refuses the
 * current view.
 */
#include "views/WindowCommands.h"

#include "board/ItemList.h"
#include "views/PromptLine.h"
#include "platform/graphics/Graphics.h"
#include "toolkit/CursorGuards.h"
#include "toolkit/Input.h"
#include "toolkit/Waits.h"
#include "toolkit/panels/Panel.h"
#include "toolkit/panels/PanelStack.h"
#include "views/ItemRenderer.h"
#include "views/Redraw.h"
#include "views/ViewFrame.h"
#include "views/ViewLifecycle.h"

namespace views {

using board::boardList;
using board::wrap16;

namespace {

// Keeps a 32-bit intermediate as a 16-bit value, so sums past 32767 wrap negative.
int16_t i16(int32_t value) { return wrap16(value); }

// Reads the pointer until a button is down, anywhere on the screen; the panel under it and the
// button word. After a break no button counts.
uint16_t waitForAnyPress(int16_t& x, int16_t& y)
{
    uint16_t buttons;
    while ((buttons = toolkit::readPointer(x, y)) == 0)
        if (toolkit::breakPending()) return 0;
    return buttons;
}

// The view the user points at with the left button, after the prompt; none otherwise.
ViewWindow* askForView(const char* prompt)
{
    showPrompt("%s", prompt);
    int16_t x, y;
    const uint16_t buttons = waitForAnyPress(x, y);
    showPrompt("");
    // Only the left button alone selects; a break, or any other button or button combination,
    // cancels.
    if (buttons != pointButtons::left) return nullptr;
    return viewForPanel(toolkit::panelAt(x, y));
}

} // namespace

bool zoomInArea(ViewWindow& view, int16_t maxX, int16_t maxY)
{
    const int16_t hx = i16(view.extentX / 2), hy = i16(view.extentY / 2);
    // Each click halves the extent. With maxX 639 it goes 4000, 2000, 1000, and the next halving
    // to 500 is refused.
    if (hx < maxX || hy < maxY) return false;
    // The centre is taken before the extents change, so the halved area keeps it. From origin 4000
    // and extent 4000, the centre 6000 gives new origin 6000 - 1000 = 5000 with extent 2000.
    const int16_t cx = i16(view.originX + view.extentX / 2), cy = i16(view.originY + view.extentY / 2);
    view.extentX = hx;
    view.extentY = hy;
    view.originX = i16(cx - hx / 2);
    view.originY = i16(cy - hy / 2);
    return true;
}

void zoomOutArea(ViewWindow& view)
{
    // hx and hy start as the new half-sizes, so 2·hx is the doubled width. The caps of 5500 and
    // 4000 keep 2·hx ≤ 11000 and 2·hy ≤ 8000, and r rescales the other side to keep the aspect.
    const float r = float(view.extentY) / float(view.extentX);
    int16_t hx = view.extentX, hy = view.extentY;
    if (hx > 5500) {
        hx = 5500;
        hy = i16(int32_t(5500 * r));
    }
    if (hy > 4000) {
        hy = 4000;
        hx = i16(int32_t(4000 / r));
    }
    const int16_t cx = i16(view.originX + (view.extentX >> 1)), cy = i16(view.originY + (view.extentY >> 1));
    // Worked example from origin 4000 and extent 4000: r is 1 and the centre is 6000. That gives
    // left 2000, right 10000, bottom 2000 and top 10000. Top exceeds 8000, so top becomes 8000,
    // bottom 0, right 8000 / 1 = 8000 and left 0, leaving extent 8000 by 8000 at origin (0, 0).
    int16_t left = i16(cx - hx), right = i16(cx + hx), bottom = i16(cy - hy), top = i16(cy + hy);
    if (left < 0) left = 0, right = i16(2 * hx);
    if (bottom < 0) bottom = 0, top = i16(2 * hy);
    // The area slides along the line through the board's origin with the view's aspect.
    if (uint16_t(right) > uint16_t(boardMaxX)) {
        right = boardMaxX;
        left = i16(right - 2 * hx);
        top = i16(int32_t(boardMaxX * r));
        bottom = i16(top - 2 * hy);
    }
    if (uint16_t(top) > uint16_t(boardMaxY)) {
        top = boardMaxY;
        bottom = i16(top - 2 * hy);
        right = i16(int32_t(boardMaxY / r));
        left = i16(right - 2 * hx);
    }
    view.extentX = i16(2 * hx);
    view.extentY = i16(2 * hy);
    view.originX = left;
    view.originY = bottom;
}

void centreArea(ViewWindow& view, int16_t x, int16_t y)
{
    const int16_t hx = i16(view.extentX / 2), hy = i16(view.extentY / 2);
    // Worked example: extent 4000 and (x, y) = (10500, 500) give left 8500, right 12500 and bottom
    // -1500. Bottom clamps to 0 and top to 4000, then right clamps to 11000 and left to 7000, so
    // the origin is (7000, 0).
    int16_t left = i16(x - hx), right = i16(x + hx), bottom = i16(y - hy), top = i16(y + hy);
    if (left < 0) left = 0, right = i16(2 * hx);
    if (bottom < 0) bottom = 0, top = i16(2 * hy);
    if (uint16_t(right) > uint16_t(boardMaxX)) right = boardMaxX, left = i16(boardMaxX - 2 * hx);
    if (uint16_t(top) > uint16_t(boardMaxY)) top = boardMaxY, bottom = i16(boardMaxY - 2 * hy);
    view.originX = left;
    view.originY = bottom;
}

uint16_t createWindowCommand(toolkit::Panel*, toolkit::HitArea*)
{
    // More than three means four views already exist, the maxViews limit.
    if (viewCount > 3) {
        showMessage("Maximum number of windows is four");
        return 0;
    }
    ViewWindow* view = createView();
    // createView can fail and return null, in which case currentView is left as it was.
    if (!view) return 0;
    // The new view is made current before drawing, since items are drawn into the current view.
    currentView = view;
    redrawView(*view);
    return 0;
}

uint16_t deleteWindowCommand(toolkit::Panel*, toolkit::HitArea*)
{
    ViewWindow* view = askForView("Select Window to delete.");
    if (!view) return 0;
    // The current view is refused, so currentView never points at a destroyed view.
    if (view == currentView) {
        showMessage("Cannot delete current window");
        return 0;
    }
    // The guard lives until the handler returns, covering the whole of destroyView.
    const toolkit::HiddenPointer hidden;
    destroyView(view, 1);
    return 0;
}

uint16_t popWindowCommand(toolkit::Panel*, toolkit::HitArea*)
{
    ViewWindow* view = askForView("Select New Window.");
    if (!view) return 0;
    const toolkit::HiddenPointer hidden;
    // The old current view is deactivated while currentView still names it. Choosing the current
    // view itself deactivates and then reactivates it.
    deactivateView(*currentView);
    // The panel is raised only when it is not already panelStack.
    if (view->panel != toolkit::panelStack) toolkit::raisePanel(view->panel, toolkit::panelStack);
    currentView = view;
    drawViewFrame(*view);
    activateView(*view);
    // Every board item is drawn again into the newly current view.
    currentRenderer().drawAll(boardList);
    return 0;
}

uint16_t redrawCommand(toolkit::Panel*, toolkit::HitArea*)
{
    if (currentView) redrawView(*currentView);
    return 0;
}

uint16_t zoomInCommand(toolkit::Panel*, toolkit::HitArea*)
{
    if (!currentView) return 0;
    // The screen's largest pixel coordinates serve as the zoom-in limit, and the view is redrawn
    // only when the area changed.
    if (zoomInArea(*currentView, int16_t(gfx::getmaxx()), int16_t(gfx::getmaxy()))) redrawView(*currentView);
    return 0;
}

uint16_t zoomOutCommand(toolkit::Panel*, toolkit::HitArea*)
{
    if (!currentView) return 0;
    zoomOutArea(*currentView);
    redrawView(*currentView);
    return 0;
}

uint16_t centerCommand(toolkit::Panel*, toolkit::HitArea*)
{
    // While the left button stays down every pass centres the view again: holding it scrolls.
    while (currentView) {
        showPrompt("%s", "Enter new window center:");
        int16_t x, y;
        // x and y come back as board coordinates, as centreArea takes them.
        const uint16_t buttons = waitForPress(currentView, x, y);
        showPrompt("");
        if (buttons != pointButtons::left) break;
        centreArea(*currentView, x, y);
        redrawView(*currentView);
    }
    return 0;
}

} // namespace views
