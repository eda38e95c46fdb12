/*
 * Keeps the two global menu lists that the menu bar and the menu loop read. newMenu appends a menu
 * to the creation-order list. addMenuItem appends an item and updates the menu's item count,
 * widest width and indent, measured in the menu's own font. setMenuItemCheck finds a menu and an
 * item by 1-based position and rewrites the item's first character. resetMenuGlobals frees every
 * menu, item and title record.
 */
#include "toolkit/menus/Menu.h"

#include "toolkit/Globals.h"
#include "toolkit/Text.h"
#include "toolkit/menus/MenuStyle.h"
#include "toolkit/panels/PanelMemory.h"

#include <cstring>

namespace toolkit {

Menu* menus = nullptr;
OptionMenuEvent* menuEvents = nullptr;

namespace {
constexpr char checkMark = 30;
} // namespace

void resetMenuGlobals()
{
    // Each record is unlinked from the head before it is freed, so the lists never point at a
    // freed record; a menu's items go before the menu itself.
    while (Menu* m = menus) {
        menus = m->next;
        while (MenuItem* item = m->firstItem) {
            m->firstItem = item->next;
            deleteRecord(item);
        }
        deleteRecord(m);
    }
    while (OptionMenuEvent* e = menuEvents) {
        menuEvents = e->next;
        deleteRecord(e);
    }
}

Menu* newMenu(const uint8_t* font)
{
    Menu* menu = newRecord<Menu>();
    menu->font = font;
    // Walks to the last next pointer so the new menu lands at the tail; setMenuItemCheck counts
    // positions from the head in this order.
    Menu** end = &menus;
    while (*end) end = &(*end)->next;
    *end = menu;
    return menu;
}

void addMenuItem(Menu* menu, const char* text, bool enabled, HitAreaHandler handler)
{
    MenuItem* item = newRecord<MenuItem>();
    // Copies at most 40 characters and never writes text[40], the last of the 41 bytes.
    std::strncpy(item->text, text, MenuItem::textSize - 1);

    // The width must be measured in the menu's font, so that font is swapped into currentFont and
    // the caller's font is put back afterwards.
    const uint8_t* previousFont = currentFont;
    currentFont = menu->font;
    ++menu->itemCount;
    const int width = textWidth(item->text);
    if (width > menu->maxWidth) menu->maxWidth = int16_t(width);
    // A separator sets the indent to its own length, so "---" gives 3; the last separator added
    // wins.
    if (item->text[0] == '-') menu->indent = int16_t(std::strlen(item->text));
    currentFont = previousFont;

    item->enabled = enabled ? 1 : 0;
    // The colour is taken from menuStyle now, so a later style change does not recolour existing
    // items.
    item->colour = enabled ? menuStyle.enabledColour : menuStyle.disabledColour;
    item->handler = handler;
    if (menu->lastItem) menu->lastItem->next = item;
    else menu->firstItem = item;
    menu->lastItem = item;
}

void setMenuItemCheck(int menuPosition, int itemPosition, bool checked)
{
    Menu* menu = menus;
    for (int i = 1; menu && i < menuPosition; ++i) menu = menu->next;
    // A position of 0 or less skips the loop and still returns here.
    if (!menu || menuPosition < 1) return;
    MenuItem* item = menu->firstItem;
    for (int i = 1; item && i < itemPosition; ++i) item = item->next;
    if (!item || itemPosition < 1) return;
    // Only the first character is replaced, so the item's text is expected to begin with a
    // placeholder character.
    item->text[0] = checked ? checkMark : ' ';
}

} // namespace toolkit
