/*
 * Formats a board point as readout text, opens a small dialog panel to show it, and redraws the
 * panel's inset interior only when the point changes. Each update keeps the graphics settings in a
 * SavedSettings object, switches to the normal font for the text and then puts the caller's font
 * back.
 */
#include "views/CoordinateReadout.h"

#include "platform/graphics/Graphics.h"
#include "platform/graphics/SavedSettings.h"
#include "toolkit/Globals.h"
#include "toolkit/Fonts.h"
#include "toolkit/Text.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/dialogs/PanelStyle.h"
#include "toolkit/panels/Panel.h"
#include "toolkit/panels/PanelStack.h"

#include <cstdio>

namespace views {

void readoutText(char (&text)[16], int16_t x, int16_t y)
{
    // The longest values, such as (-32768, -32768), give 14 characters plus the terminator, so 16
    // bytes always hold the text.
    std::snprintf(text, sizeof text, " %05d,%05d", x, y);
}

CoordinateReadout* createReadout()
{
    auto* box = new CoordinateReadout;
    int width = 100, height = 20;
    box->panel = toolkit::openDialog(15, gfx::getmaxy() - 30, width, height, toolkit::panelStyle.frameFillColour);
    return box;
}

void updateReadout(CoordinateReadout& box, int16_t x, int16_t y)
{
    // The fields start at 0, so a first call with (0, 0) draws nothing.
    if (x == box.lastX && y == box.lastY) return;
    box.lastX = x;
    box.lastY = y;

    const gfx::SavedSettings saved;
    const uint8_t* font = toolkit::currentFont;

    char text[16];
    readoutText(text, x, y);
    toolkit::currentFont = toolkit::normalFont();
    gfx::setcolor(0);
    gfx::setfillstyle(gfx::solidFill, 15);
    gfx::settextjustify(gfx::leftText, gfx::topText);
    const toolkit::Panel& panel = *box.panel;
    {
        // The drawing scope covers the same inset rectangle that the bar clears and ends before
        // the font is restored.
        const toolkit::PanelDrawing drawing(box.panel, {panel.x1 + 4, panel.y1 + 3, panel.x2 - 4, panel.y2 - 4});
        gfx::bar(panel.x1 + 4, panel.y1 + 3, panel.x2 - 4, panel.y2 - 4);
        toolkit::drawTextf(panel.x1 + 4, panel.y1 + 3, "%s", text);
    }

    toolkit::currentFont = font;
}

} // namespace views
