#pragma once
// What an item's figure covers, in board units: the box of the figure's points, and its reach,
// the largest half-width of its bands and discs around those points. The reach is kept apart
// because how far it shows on a screen depends on the screen's scale across and up. A complex
// covers what its members cover.
#include <cstdint>

namespace board {

class BoardItem;

struct FigureExtent {
    bool empty = true;  // no figure at all: nothing is drawn
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    uint16_t reach = 0;
};

FigureExtent figureExtent(const BoardItem& item);

} // namespace board
