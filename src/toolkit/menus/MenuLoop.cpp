// Opening a pull-down menu and its modal loop: the menu stays open while the pointer moves over
// it, over the bar's own title or anywhere off both; it closes on a press elsewhere, when the
// pointer reaches another title, on a bound key (Esc), or when an item is chosen.
#include "toolkit/menus/MenuBar.h"

#include "platform/graphics/Graphics.h"
#include "toolkit/BreakHandling.h"
#include "toolkit/FatalExit.h"
#include "toolkit/Globals.h"
#include "toolkit/Input.h"
#include "toolkit/KeyRing.h"
#include "toolkit/Text.h"
#include "toolkit/Waits.h"
#include "toolkit/loop/EventLoop.h"
#include "toolkit/menus/MenuStyle.h"
#include "toolkit/panels/Dragging.h"
#include "toolkit/panels/HitAreas.h"
#include "toolkit/panels/KeyBindings.h"
#include "toolkit/panels/PanelMemory.h"
#include "toolkit/panels/PanelStack.h"

namespace toolkit {

namespace {

constexpr uint16_t escKey = 1;
constexpr uint8_t dashes = 0xEE;


// A linear search of the panel stack; the loop uses it after an item's handler runs, because the
// handler may have closed the bar or the menu.
bool onStack(const Panel* panel)
{
    for (const Panel* p = panelStack; p; p = p->next)
        if (p == panel) return true;
    return false;
}

void drawItems(Panel* menuPanel, const Menu* menu)
{
    // The caller's line pattern is saved while separators are drawn with the dashes pattern, and
    // restored at the end.
    const uint8_t pattern = rasterState.linePattern;
    rasterState.linePattern = dashes;
    const int fontHeight = lineHeight();
    // Text is indented by indent widths of '-' plus 2; menuSize reserves twice that indent in the
    // width.
    const int textX = menuPanel->x1 + charWidth('-') * menu->indent + 2;
    const int colour = gfx::getcolor();
    int i = 0;
    for (const MenuItem* item = menu->firstItem; item; item = item->next, ++i) {
        // Rows step by fontHeight - 1 so neighbours share a row. With height 10, item 2 gets s =
        // 18 and a hit area over rows 19 to 28, panel-relative and one pixel inside the frame.
        const int s = i * (fontHeight - 1);
        // Every item, separators included, gets an area; a disabled item's area is inactive, so
        // hitAreaAt never returns it.
        addHitArea(menuPanel, {1, s + 1, menuPanel->width() - 1, fontHeight + s}, item->enabled != 0,
                   item->handler, false);
        if (item->text[0] == '-') {
            const int y = menuPanel->y1 + s + 1 + fontHeight / 2;
            rasterOps.drawLine(menuPanel->x1 + 1, y, menuPanel->x2 - 1, y, menuStyle.lineColour);
            continue;
        }
        // alternateRows is set only while a disabled item's text is drawn.
        rasterState.alternateRows = !item->enabled;
        gfx::setcolor(item->colour);
        drawText(textX, menuPanel->y1 + s + 2, item->text);
        rasterState.alternateRows = false;
    }
    gfx::setcolor(colour);
    rasterState.linePattern = pattern;
}

Panel* openMenuPanel(Panel* bar, HitArea* title, const Menu* menu, MenuPlace place, MenuSize size)
{
    // The menu becomes the top panel; owner and ownerArea tie it to the bar and the title that
    // opened it.
    pushImage({place.x, place.y, place.x + size.w, place.y + size.h});
    Panel* panel = panelStack;
    panel->owner = bar;
    panel->ownerArea = title;
    const PanelDrawing drawing(panel, panel->rect());
    const int colour = gfx::getcolor();
    gfx::setfillstyle(menuStyle.fillStyle, menuStyle.barColour);
    gfx::bar(panel->x1, panel->y1, panel->x2, panel->y2);
    gfx::setcolor(menuStyle.lineColour);
    gfx::rectangle(panel->x1, panel->y1, panel->x2, panel->y2);
    gfx::setcolor(colour);
    drawItems(panel, menu);
    return panel;
}

uint16_t currentSecond() { return uint16_t(clockSecond()); }

// The loop of an open menu; the chosen item area, or none.
HitArea* runMenu(Panel* bar, HitArea* title, MenuPlace place, const Menu* menu, MenuSize size)
{
    // The title stays inverted while the menu is open; unhighlightTitle decides whether it is
    // inverted back once at the end.
    invertArea(bar, title);
    Panel* menuPanel = openMenuPanel(bar, title, menu, place, size);
    HitArea* highlighted = nullptr;
    HitArea* chosen = nullptr;
    bool unhighlightTitle = true;
    auto unhighlight = [&] {
        if (highlighted) invertArea(menuPanel, highlighted);
        highlighted = nullptr;
    };

    for (;;) {
        int16_t x, y;
        const uint16_t buttons = readPointer(x, y);
        if (breakPending()) {
            closePanel(menuPanel);
            break;
        }
        Panel* under = panelAt(x, y);

        // A key with no binding for the panel under the pointer is read and dropped. For a bound
        // key, the menu is closed and the title restored before the binding runs. unhighlightTitle
        // is then cleared so the title is not inverted a second time.
        if (keyWaiting()) {
            const uint16_t key = readKey();
            inputState.lastKey = key;
            KeyBinding* binding = findKeyBinding(under, key);
            if (!binding) continue;
            unhighlight();
            closePanel(menuPanel);
            invertArea(bar, title);
            unhighlightTitle = false;
            runKeyBinding(binding, bar, title);
            clearKeyRing();
            break;
        }
        // Moving onto another title, or pressing left on the bar outside any title, closes the
        // menu; the menu's own title keeps it open.
        if (under == bar) {
            unhighlight();
            HitArea* over = hitAreaAt(bar, x, y);
            if ((over && over != title) || (!over && buttons == mouseButton::left)) {
                closePanel(menuPanel);
                break;
            }
        } else if (under == menuPanel) {
            // The right button drags the menu panel itself.
            if (buttons == mouseButton::right) dragPanel(x, y);
            HitArea* current = hitAreaAt(menuPanel, x, y);
            // The highlight follows the pointer; inverting the old area again restores its look.
            if (current != highlighted) {
                unhighlight();
                if (current) invertArea(menuPanel, current);
                highlighted = current;
            }
            if (buttons == mouseButton::left) {
                chosen = current;
                if (menuStyle.hideBeforeCommand) hidePanel(menuPanel);
                // The same stamp goes on both panels before the handler runs. If the handler
                // leaves the bar off the stack or re-stamps it, the title is left as it is. The
                // menu is closed here only if it is still on the stack with this stamp.
                const uint16_t stamp = currentSecond();
                menuPanel->stamp = stamp;
                bar->stamp = stamp;
                if (current && current->handler) {
                    // Waits for the button to be released so the handler does not see the press
                    // that chose the item.
                    waitForNoButton();
                    current->handler(menuPanel, current);
                    clearKeyRing();
                }
                if (!onStack(bar) || bar->stamp != stamp) unhighlightTitle = false;
                if (onStack(menuPanel) && menuPanel->stamp == stamp) closePanel(menuPanel);
                break;
            }
        } else {
            // With the pointer off both the bar and the menu, the menu stays open until a left
            // press.
            unhighlight();
            if (buttons == mouseButton::left) {
                closePanel(menuPanel);
                break;
            }
        }
    }
    if (unhighlightTitle) invertArea(bar, title);
    return chosen;
}

} // namespace

MenuSize menuSize(const Menu* menu)
{
    // The size is measured in the menu's font. For example, width('-') 8, indent 3 and maxWidth
    // 100 give 2·8·3 + 100 + 2 = 150 across; height 10 with 4 items gives 9·4 + 2 = 38 down.
    const uint8_t* previousFont = currentFont;
    currentFont = menu->font;
    const MenuSize size{2 * charWidth('-') * menu->indent + menu->maxWidth + 2,
                        (lineHeight() - 1) * menu->itemCount + 2};
    currentFont = previousFont;
    return size;
}

uint16_t openMenu(Panel* bar, HitArea* title)
{
    OptionMenuEvent* event = menuEvents;
    while (event && event->hitArea != title) event = event->next;
    // A title with no record ends the program.
    if (!event) fatalExit("Error...Option Menu Event not found.");

    const uint8_t* previousFont = currentFont;
    // The menu's font stays current for the whole loop and the caller's font is restored
    // afterwards.
    currentFont = event->menu->font;
    const MenuSize size = menuSize(event->menu);
    const MenuPlace place = placeMenu(bar, title, event->placement, size.w, size.h);
    // A binding for escKey, with no panel and no handler, exists only while the menu runs, so that
    // key counts as bound and closes the menu.
    addKeyBinding(nullptr, nullptr, escKey, false, nullptr);
    runMenu(bar, title, place, event->menu, size);
    removeKeyBinding(nullptr, escKey, nullptr);
    currentFont = previousFont;
    // The chosen area from runMenu is discarded; the handler always returns 0.
    return 0;
}

} // namespace toolkit
