#include "views/PromptLine.h"

#include "toolkit/Input.h"
#include "toolkit/Waits.h"
#include "toolkit/panels/PanelStack.h"
#include "views/CoordinateReadout.h"
#include "views/ViewTransforms.h"
#include "views/ViewWindow.h"

namespace views {

using board::BoardPoint;

uint16_t pickPoint(const ViewWindow* view, int16_t& x, int16_t& y)
{
    int16_t px, py;
    uint16_t buttons = toolkit::readPointer(px, py);
    while (toolkit::panelAt(px, py) != view->panel) {
        // A break ends the editor through its break action; without one the wait gives up.
        if (toolkit::breakPending()) return 0;
        buttons = toolkit::readPointer(px, py);
    }
    const BoardPoint point = screenToBoard(*view, px, py);
    x = point.x;
    y = point.y;
    if (readout) updateReadout(*readout, x, y);
    return buttons;
}

uint16_t waitForPress(const ViewWindow* view, int16_t& x, int16_t& y)
{
    for (;;) {
        if (const uint16_t buttons = pickPoint(view, x, y)) return buttons;
        // After a break the command is cancelled, as by the right button.
        if (toolkit::breakPending()) return pointButtons::right;
    }
}

void waitForRelease(const ViewWindow* view, int16_t& x, int16_t& y)
{
    while (pickPoint(view, x, y) != 0)
        if (toolkit::breakPending()) return;
}

} // namespace views
