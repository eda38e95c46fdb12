/*
 * Keeps the blocked routing cells in one bitset, one row after another; cell (3, 2), for example,
 * is bit 3 + 2 * 220 = 443.
 */
#include "board/RoutingGrid.h"

namespace board {

RoutingGrid routingGrid;

void RoutingGrid::block(int column, int row)
{
    if (column < 0 || column >= columns || row < 0 || row >= rows) return;
    cells_.set(static_cast<size_t>(column + row * columns));
}

bool RoutingGrid::blocked(int column, int row) const
{
    // Off-grid cells read as not blocked, just as block ignores them.
    if (column < 0 || column >= columns || row < 0 || row >= rows) return false;
    return cells_.test(static_cast<size_t>(column + row * columns));
}

} // namespace board
