// LAYERS (the palette entries of the eight layer colours), the Current Layer and Layer On/Off
// menus, and the Window menu's FAST switch.
#include "editor/commands/Commands.h"

#include "board/Layers.h"
#include "views/PromptLine.h"
#include "editor/commands/EditorDialog.h"
#include "editor/commands/SettingDialog.h"
#include "platform/graphics/Graphics.h"
#include "toolkit/Cursor.h"
#include "toolkit/Icons.h"
#include "toolkit/dialogs/Drawing.h"
#include "toolkit/menus/Menu.h"
#include "toolkit/panels/HitAreas.h"
#include "toolkit/panels/Panel.h"
#include "views/BoardDrawing.h"

#include <cstdio>

namespace editor {

using board::colourOfLayer;
using board::currentLayer;
using board::layerColour;
using board::layerCount;
using board::visibleLayers;
using views::fastDrawing;
using views::showMessage;

namespace {

// Menu numbers, in the order the menus are created.
constexpr int windowMenu = 2;
// Item ids of these menus run from 1, so item m of the Current Layer and Layer On/Off menus stands
// for layer m - 1.
constexpr int currentLayerMenu = 5;
constexpr int layerOnOffMenu = 6;

// Layer n's middle box: framed in the layer's colour, with the layer number and its palette entry.
void showLayerEntry(int x, int y, int n, int entry, int textColour)
{
    // Rows are 20 apart starting at 20, matching the step buttons added at the same r: layer 0 at
    // 20, layer 7 at 160.
    const int r = 20 * (n + 1);
    const int c = layerColour[static_cast<std::size_t>(n)];
    toolkit::drawFrame({x + 45, y + r, x + 100, y + r + 20}, c);
    char text[16];
    // For example, layer 3 with palette entry 5 shows "  3-05 ".
    std::snprintf(text, sizeof text, "  %d-%02d ", n, entry);
    toolkit::drawShadowText(x + 60, y + r + 4, textColour, text);
}

}  // namespace

uint16_t setupLayers(toolkit::Panel*, toolkit::HitArea*)
{
    // Steps change the palette at once through this working copy; kept is the copy Cancel
    // restores.
    gfx::Palette working;
    gfx::getpalette(&working);
    const gfx::Palette kept = working;

    const EditorDialog dialog({100, 50, 250, 300}, 222);
    // Every redraw uses the x and y read once below, which hold only while the panel stays where
    // it is.
    dialog.panel()->movable = 0;
    const int x = dialog.x(), y = dialog.y();
    beginValueText();
    // All buttons are added before anything else, so ids run on from OK (1) and CANCEL (2) without
    // gaps.
    for (int n = 0; n < layerCount; ++n) {
        const int r = 20 * (n + 1);
        dialog.addStepButton(10, r, toolkit::decreaseIcon);   // id 2n + 3
        dialog.addStepButton(104, r, toolkit::increaseIcon);  // id 2n + 4
    }
    for (int n = 0; n < layerCount; ++n) {
        const int c = layerColour[static_cast<std::size_t>(n)];
        // The first drawing uses the layer's own colour for the text; redraws after a step use
        // colour 0.
        showLayerEntry(x, y, n, working.colours[c], c);
    }

    const bool ok = dialog.run([&](uint16_t id) {
        // For example, id 7 gives n = 2 and, being odd, steps layer 2's entry down; id 8 steps it
        // up.
        const int n = (id - 3) / 2;
        const int c = layerColour[static_cast<std::size_t>(n)];
        const int entry = working.colours[c] + (id % 2 == 1 ? -1 : 1);
        // A step that would leave 0 to 63 does nothing, so the entry stays put at either end.
        if (entry >= 0 && entry <= 63) {
            working.colours[c] = static_cast<signed char>(entry);
            gfx::setpalette(c, entry);
            showLayerEntry(x, y, n, entry, 0);
        }
    });
    endValueText();
    // OK keeps the palette as the steps left it; Cancel puts back every entry at once.
    if (!ok) gfx::setallpalette(&kept);
    return 0;
}

uint16_t chooseCurrentLayer(toolkit::Panel*, toolkit::HitArea* item)
{
    const int m = item->id;
    // Every layer item is unchecked first, so only the chosen one ends up checked.
    for (int i = 1; i <= layerCount; ++i) toolkit::setMenuItemCheck(currentLayerMenu, i, false);
    toolkit::setMenuItemCheck(currentLayerMenu, m, true);
    currentLayer = static_cast<int16_t>(m - 1);
    // The current layer is always visible.
    toolkit::setMenuItemCheck(layerOnOffMenu, m, true);
    // Bit m - 1 holds layer m - 1: for example, m = 3 sets bit 2 (value 4).
    visibleLayers = static_cast<uint16_t>(visibleLayers | (1u << (m - 1)));
    toolkit::setCursorColour(colourOfLayer(currentLayer));
    return 0;
}

uint16_t switchLayer(toolkit::Panel*, toolkit::HitArea* item)
{
    const int m = item->id;
    const uint16_t bit = static_cast<uint16_t>(1u << (m - 1));
    if (visibleLayers & bit) {
        // The current layer cannot be hidden, which keeps the rule set when it was chosen.
        if (m - 1 == currentLayer) {
            showMessage("Cannot turn off current layer.");
            return 0;
        }
        toolkit::setMenuItemCheck(layerOnOffMenu, m, false);
        visibleLayers = static_cast<uint16_t>(visibleLayers & ~bit);
    } else {
        toolkit::setMenuItemCheck(layerOnOffMenu, m, true);
        visibleLayers = static_cast<uint16_t>(visibleLayers | bit);
    }
    return 0;
}

uint16_t switchFastDrawing(toolkit::Panel*, toolkit::HitArea* item)
{
    // Any nonzero value counts as on and becomes 0; the menu check follows the new value.
    fastDrawing = fastDrawing ? 0 : 1;
    toolkit::setMenuItemCheck(windowMenu, item->id, fastDrawing != 0);
    return 0;
}

} // namespace editor
