/*
 * Draws the rubber band in exclusive-or and makes it follow the pointer. Each move erases the band
 * at its last end by drawing it again, then draws it to the new point. The band is always erased
 * before followBand returns, so the view is left unchanged.
 */
#include "views/RubberBand.h"

#include "platform/graphics/Graphics.h"
#include "toolkit/CursorGuards.h"
#include "views/BoardDrawing.h"
#include "views/Pen.h"
#include "views/PromptLine.h"
#include "views/ViewWindow.h"

namespace views {

using board::BoardPoint;

namespace {

// Drawing the same band twice leaves the screen as it was.
void drawBand(BandShape shape, BoardPoint a, BoardPoint e)
{
    const Pen pen(15);
    gfx::setwritemode(1);
    if (shape == BandShape::line) {
        drawBoardLine(pen, currentView, a.x, a.y, e.x, e.y);
    } else {
        drawBoardLine(pen, currentView, a.x, a.y, e.x, a.y);
        drawBoardLine(pen, currentView, e.x, a.y, e.x, e.y);
        drawBoardLine(pen, currentView, e.x, e.y, a.x, e.y);
        drawBoardLine(pen, currentView, a.x, e.y, a.x, a.y);
    }
    gfx::setwritemode(0);
}

}  // namespace

uint16_t followBand(BandShape shape, BoardPoint anchor, BoardPoint& end)
{
    const toolkit::HiddenPointer hidden;
    bool shown = false;
    BoardPoint drawnTo = anchor;
    uint16_t buttons;
    do {
        BoardPoint point;
        buttons = pickPoint(currentView, point.x, point.y);
        // Only a new point redraws the band, so a pointer resting at the anchor draws nothing.
        if (point != drawnTo) {
            if (shown) drawBand(shape, anchor, drawnTo);
            drawBand(shape, anchor, point);
            shown = true;
            drawnTo = point;
        }
    } while (buttons == 0);
    // Erases the last band; a button pressed before any move returns with nothing drawn.
    if (shown) drawBand(shape, anchor, drawnTo);
    end = drawnTo;
    return buttons;
}

} // namespace views
