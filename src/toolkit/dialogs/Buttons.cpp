/*
 * Draws dialog buttons and registers each one on the panel as an active hit area whose rectangle
 * is relative to the panel's top-left corner. A text button is built from a left cap, one-pixel
 * middle slices and a right cap, with its label engraved in the centre. An icon button is a single
 * icon.
 */
#include "toolkit/dialogs/Dialogs.h"

#include "platform/graphics/Graphics.h"
#include "platform/graphics/SavedSettings.h"
#include "toolkit/Icon.h"
#include "toolkit/Icons.h"
#include "toolkit/dialogs/Drawing.h"
#include "toolkit/panels/Dragging.h"
#include "toolkit/panels/HitAreas.h"
#include "toolkit/panels/KeyBindings.h"
#include "toolkit/panels/PanelMemory.h"
#include "toolkit/panels/PanelStack.h"

namespace toolkit {

void drawTextButton(Panel* panel, int x, int y, int width, const char* label, HitAreaHandler handler)
{
    const int h = iconSize(buttonMiddleIcon).height;
    const PanelDrawing drawing(panel, {x, y, x + width, y + h});
    // Widths below 7 are drawn as 6, which gives the two caps and no middle slice. For example,
    // width 20 gives 14 slices at x + 3 to x + 16 and the right cap at x + 17.
    const int middle = width < 7 ? 6 : width;
    drawIcon(x, y, buttonLeftIcon, 0);
    for (int i = 1; i <= middle - 6; ++i) drawIcon(x + i + 2, y, buttonMiddleIcon, 0);
    drawIcon(x + middle - 3, y, buttonRightIcon, 0);
    // The hit area leaves out the button's last two columns and last three rows.
    addHitArea(panel, {x - panel->x1, y - panel->y1, x + width - panel->x1 - 2, y + h - panel->y1 - 3},
               true, handler, false);
    {
        // The settings are restored when this scope ends, so the centred justification does not
        // affect later text.
        const gfx::SavedSettings saved;
        gfx::settextjustify(gfx::centreText, gfx::centreText);
        drawEngravedText(x + width / 2, y + (h - 2) / 2, label);
    }
}

void drawIconButton(Panel* panel, int x, int y, const uint8_t* icon, HitAreaHandler handler)
{
    const IconSize size = iconSize(icon);
    const PanelDrawing drawing(panel, {x, y, x + size.width - 1, y + size.height - 1});
    drawIcon(x, y, icon, 0);
    addHitArea(panel, {x - panel->x1, y - panel->y1, x + size.width - panel->x1 - 3,
               y + size.height - panel->y1 - 3}, true, handler, false);
}

} // namespace toolkit
