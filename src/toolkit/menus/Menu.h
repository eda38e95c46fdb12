#pragma once
// The menu records: every pull-down menu with its items, in one list in creation order, and one
// record per menu-bar title telling which menu it opens and where.
#include "toolkit/panels/Panel.h"

#include <cstdint>

namespace toolkit {

struct MenuItem {
    static constexpr int textSize = 41;  // at most 40 characters

    MenuItem* next = nullptr;
    char text[textSize] = {};   // a text starting with "-" is a separator
    uint8_t enabled = 0;        // a disabled item cannot be highlighted or chosen
    int16_t colour = 0;         // the style's enabled or disabled colour
    HitAreaHandler handler = nullptr;
};

struct Menu {
    Menu* next = nullptr;       // next menu in creation order
    int16_t itemCount = 0;
    int16_t maxWidth = 0;       // widest item text in pixels, in the menu's font
    int16_t indent = 0;         // text indent in widths of "-": the length of a separator's text
    const uint8_t* font = nullptr;
    MenuItem* firstItem = nullptr;
    MenuItem* lastItem = nullptr;
};

namespace placement {
inline constexpr uint8_t belowRightAligned = 0;
inline constexpr uint8_t belowLeftAligned = 1;
inline constexpr uint8_t aboveRightAligned = 2;
inline constexpr uint8_t aboveLeftAligned = 3;
} // namespace placement

struct OptionMenuEvent {
    OptionMenuEvent* next = nullptr;
    HitArea* hitArea = nullptr;  // the title's hit area on the bar
    Panel* panel = nullptr;      // the menu bar
    Menu* menu = nullptr;
    uint8_t placement = placement::belowLeftAligned;  // low 2 bits
};

// --- the menus' global records --------------------------------------------------------------
extern Menu* menus;                     // creation order
extern OptionMenuEvent* menuEvents;     // newest first

// Forgets every menu and title record (for a fresh start in tests).
void resetMenuGlobals();

// An empty menu in the font, appended to the menu list.
Menu* newMenu(const uint8_t* font);
// Appends an item; its width is measured in the menu's font.
void addMenuItem(Menu* menu, const char* text, bool enabled, HitAreaHandler handler);
// Item `item` of menu `menu` (both from 1) gets the check mark (glyph 30) or a space as its
// first character; a position past the end does nothing.
void setMenuItemCheck(int menu, int item, bool checked);

} // namespace toolkit
