/*
 * Draws the menu bar and its titles, and works out where a pull-down opens. createMenuBar pushes a
 * panel for the bar and paints it, so it must run before addMenuTitle, which draws on the top
 * panel. Each title is placed right after the previous one and gets a hit area whose handler is
 * openMenu. It also gets an OptionMenuEvent tying that area to its menu, which openMenu later
 * looks up. placeMenu and invertArea are used by the menu loop.
 */
#include "toolkit/menus/MenuBar.h"

#include "platform/graphics/Graphics.h"
#include "platform/graphics/SavedSettings.h"
#include "toolkit/Globals.h"
#include "toolkit/Text.h"
#include "toolkit/dialogs/Drawing.h"
#include "toolkit/menus/MenuStyle.h"
#include "toolkit/panels/Dragging.h"
#include "toolkit/panels/HitAreas.h"
#include "toolkit/panels/KeyBindings.h"
#include "toolkit/panels/PanelMemory.h"
#include "toolkit/panels/PanelStack.h"

#include <vector>

namespace toolkit {

void createMenuBar(int x1, int y1, int x2)
{
    const int h = lineHeight();
    // The panel is h + 2 rows tall: the bar fills rows y1 to y1 + h, and the line is drawn under
    // it at y1 + h + 1.
    pushImage({x1, y1, x2, y1 + h + 1});
    Panel* bar = panelStack;
    const PanelDrawing drawing(bar, {x1, y1, x2, y1 + h + 1});
    // The caller's drawing colour is saved here and restored at the end.
    const int colour = gfx::getcolor();
    gfx::setfillstyle(menuStyle.fillStyle, menuStyle.barColour);
    gfx::bar(x1, y1, x2, y1 + h);
    if (menuStyle.outlineBar) {
        gfx::setcolor(menuStyle.frameColour);
        gfx::rectangle(x1, y1, x2, y1 + h);
    }
    gfx::setcolor(menuStyle.lineColour);
    gfx::line(x1, y1 + h + 1, x2, y1 + h + 1);
    gfx::setcolor(colour);
}

void addMenuTitle(const char* title, Menu* menu)
{
    Panel* bar = panelStack;
    const int h = lineHeight();
    // addHitArea pushes at the head, so bar->hitAreas is the newest title, and the next title
    // starts one pixel past its right edge. All of these are bar-relative x values.
    const int x = bar->hitAreas ? bar->hitAreas->x2 + 1 : menuStyle.firstTitleX;
    const int width = textWidth(title);
    {
        const PanelDrawing drawing(bar, {bar->x1 + x, bar->y1 + 2, bar->x1 + x + width, bar->y1 + h});
        if (menuStyle.raisedText) {
            drawShadowText(bar->x1 + x, bar->y1 + 2, menuStyle.titleColour, title);
        } else {
            const gfx::SavedSettings saved;
            gfx::setcolor(menuStyle.titleColour);
            drawText(bar->x1 + x, bar->y1 + 2, title);
        }
    }
    // The area is bar-relative and covers rows 1 to h; unlike menu items and grips, it is added
    // with anyButtons set.
    HitArea* area = addHitArea(bar, {x, 1, x + width, h}, true, openMenu, true);

    auto* event = newRecord<OptionMenuEvent>();
    event->hitArea = area;
    event->panel = bar;
    event->menu = menu;
    event->placement = placement::belowLeftAligned;
    // Title records are pushed at the head, newest first; openMenu finds a record by its hit area.
    event->next = menuEvents;
    menuEvents = event;
}

MenuPlace placeMenu(const Panel* bar, const HitArea* title, uint8_t placement, int w, int h)
{
    const int maxX = gfx::getmaxx(), maxY = gfx::getmaxy();
    // Casting to uint16_t turns a negative value into a large one, so a single test rejects both
    // off-screen sides; for example, -3 becomes 65533, which exceeds maxX.
    auto within = [](int v, int largest) { return uint16_t(v) <= uint16_t(largest); };
    MenuPlace place;
    // The tries start at the requested placement and step through the four placements, wrapping
    // around. For placement 1 the order is 1, 2, 3, 0, 1, so after all five fail, place holds the
    // first placement's position again.
    int p = placement & 3;
    for (int tries = 0; tries < 5; ++tries, p = (p + 1) & 3) {
        const bool rightAligned = p == placement::belowRightAligned || p == placement::aboveRightAligned;
        const bool below = p == placement::belowRightAligned || p == placement::belowLeftAligned;
        place.x = rightAligned ? bar->x1 + title->x2 + 2 - w : bar->x1 + title->x1 - 2;
        place.y = below ? bar->y1 + title->y2 + 1 : bar->y1 + title->y1 - 1 - h;
        if (within(place.x, maxX) && within(place.y, maxY) && within(place.x + w, maxX)
            && within(place.y + h, maxY))
            return place;
    }
    // If the right edge is past the screen, the menu is moved to end 2 pixels short of maxX. When
    // it is wider than the screen, x goes to 0.
    if (!within(place.x + w, maxX)) {
        place.x = maxX - w - 2;
        if (!within(place.x, maxX)) place.x = 0;
    }
    if (!within(place.y + h, maxY)) {
        place.y = maxY - h - 2;
        if (!within(place.y, maxY)) place.y = 0;
    }
    return place;
}

void invertArea(Panel* panel, const HitArea* area)
{
    const int x1 = panel->x1 + area->x1, y1 = panel->y1 + area->y1;
    const int x2 = panel->x1 + area->x2, y2 = panel->y1 + area->y2;
    const PanelDrawing drawing(panel, {x1, y1, x2, y2});
    // The pixels are read into a buffer sized by imageSize and written back with the invert
    // operation.
    std::vector<uint8_t> scratch(size_t(rasterOps.imageSize(x1, y1, x2, y2)));
    rasterOps.getImage(x1, y1, x2, y2, scratch.data());
    rasterOps.putImage(x1, y1, scratch.data(), raster::invert);
}

} // namespace toolkit
