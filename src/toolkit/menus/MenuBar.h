#pragma once
// The menu bar across the top of the screen and its pull-down menus. A pull-down menu opens as
// soon as the pointer passes over its title; an item is chosen by pressing the left button on it.
#include "toolkit/menus/Menu.h"

namespace toolkit {

// Opens the bar panel (x1, y1, x2, y1 + font height + 1).
void createMenuBar(int x1, int y1, int x2);
// Adds a title right of the previous one on the top panel, which must be the bar.
void addMenuTitle(const char* title, Menu* menu);

// The handler of every title: opens its menu and runs it until it closes. Ends the program
// through the fatal exit when the title has no record.
uint16_t openMenu(Panel* bar, HitArea* title);

// Where the pull-down of `menu` (width w, height h) opens for the title, with the five placement
// tries and the clamping to the screen.
struct MenuPlace {
    int x = 0, y = 0;
};
MenuPlace placeMenu(const Panel* bar, const HitArea* title, uint8_t placement, int w, int h);

// The pull-down of a menu in its font: 2 x width("-") x indent + widest item + 2 across, and
// (font height - 1) x items + 2 down.
struct MenuSize {
    int w = 0, h = 0;
};
MenuSize menuSize(const Menu* menu);

// Inverts the area's rectangle on the screen; doing it twice restores the look.
void invertArea(Panel* panel, const HitArea* area);

} // namespace toolkit
