/*
 * A vector is a bare segment between two points with no width. It moves, turns and copies like a
 * trace, but its figure is a thin line.
 */
#include "board/VectorItem.h"

#include "board/Figure.h"
#include "board/ItemList.h"
#include "board/Layers.h"

#include <algorithm>
#include <utility>

namespace board {

VectorItem::VectorItem(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
    : x1(x1), y1(y1), x2(x2), y2(y2)
{
}

void VectorItem::setSegment(int16_t ax, int16_t ay, int16_t bx, int16_t by)
{
    x1 = ax, y1 = ay, x2 = bx, y2 = by;
}

void VectorItem::moveBy(int16_t dx, int16_t dy)
{
    x1 = wrap16(x1 + dx), x2 = wrap16(x2 + dx);
    y1 = wrap16(y1 + dy), y2 = wrap16(y2 + dy);
}

BoardItem* VectorItem::copyBy(int16_t dx, int16_t dy)
{
    // Only the ends are passed, because a vector has no other state of its own.
    return placeCopy(makeOnLayer<VectorItem>(layer, x1, y1, x2, y2), dx, dy);
}

// Both corners take the smaller or larger value on each axis, so the ends may be given in any
// order.
BoardPoint VectorItem::minCorner() { return {std::min(x1, x2), std::min(y1, y2)}; }
BoardPoint VectorItem::maxCorner() { return {std::max(x1, x2), std::max(y1, y2)}; }

void VectorItem::rotateQuarter(int16_t p, int16_t q)
{
    BoardPoint a = rotatedQuarter({x1, y1}, p, q);
    BoardPoint b = rotatedQuarter({x2, y2}, p, q);
    x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
}

void VectorItem::figure(FigureSink& sink) const { sink.thinLine({x1, y1}, {x2, y2}); }

std::unique_ptr<BoardItem> VectorItem::clone() const
{
    auto copy = std::make_unique<VectorItem>(x1, y1, x2, y2);
    // cloneBaseInto copies the BoardItem part; the ends came through the constructor.
    cloneBaseInto(*copy);
    return copy;
}

void VectorItem::swapState(BoardItem& other)
{
    BoardItem::swapState(other);
    auto& o = static_cast<VectorItem&>(other);
    std::swap(x1, o.x1), std::swap(y1, o.y1), std::swap(x2, o.x2), std::swap(y2, o.y2);
}

} // namespace board
