#pragma once
// The commands of the Window menu that act on views: CREATE, DELETE, POP, REDRAW, ZOOM IN,
// ZOOM OUT and CENTER. Each is a menu item's handler; the result is not used.
#include "views/ViewWindow.h"

#include <cstdint>

namespace toolkit {
struct Panel;
struct HitArea;
}

namespace views {

uint16_t createWindowCommand(toolkit::Panel* menu, toolkit::HitArea* item);
uint16_t deleteWindowCommand(toolkit::Panel* menu, toolkit::HitArea* item);
uint16_t popWindowCommand(toolkit::Panel* menu, toolkit::HitArea* item);
uint16_t redrawCommand(toolkit::Panel* menu, toolkit::HitArea* item);
uint16_t zoomInCommand(toolkit::Panel* menu, toolkit::HitArea* item);
uint16_t zoomOutCommand(toolkit::Panel* menu, toolkit::HitArea* item);
uint16_t centerCommand(toolkit::Panel* menu, toolkit::HitArea* item);

// The arithmetic of the commands on a view's origin and extent, without drawing.
// Halves the shown area about its centre; false (nothing changed) when the half would show fewer
// board units than the screen has pixels (maxX, maxY: the largest pixel coordinates).
bool zoomInArea(ViewWindow& view, int16_t maxX, int16_t maxY);
// Doubles the shown area about its centre, keeping the aspect, within 11000 by 8000, pushed back
// inside the board.
void zoomOutArea(ViewWindow& view);
// Moves the shown area so that (x, y) is its centre, kept inside the board; the extent stays.
void centreArea(ViewWindow& view, int16_t x, int16_t y);

} // namespace views
