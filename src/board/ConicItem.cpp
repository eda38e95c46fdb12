/*
 * Implements the circle item. Its centre moves with 16-bit wrapping, its box is the centre plus
 * and minus the radius, and clone and swapState carry the centre and radius along with the layer
 * and colour.
 */
#include "board/ConicItem.h"

#include "board/Figure.h"

#include <utility>

namespace board {

ConicItem::ConicItem(int16_t x, int16_t y, int16_t radius)
    : x(x), y(y), radius(radius)
{
}

void ConicItem::setCircle(int16_t cx, int16_t cy, int16_t r) { x = cx, y = cy, radius = r; }

void ConicItem::moveBy(int16_t dx, int16_t dy) { x = wrap16(x + dx), y = wrap16(y + dy); }

// A negative radius swaps the corners: radius -5 at (0, 0) gives a minimum of (5, 5).
BoardPoint ConicItem::minCorner() { return {wrap16(x - radius), wrap16(y - radius)}; }
BoardPoint ConicItem::maxCorner() { return {wrap16(x + radius), wrap16(y + radius)}; }

void ConicItem::figure(FigureSink& sink) const { sink.circle({x, y}, radius); }

std::unique_ptr<BoardItem> ConicItem::clone() const
{
    auto copy = std::make_unique<ConicItem>(x, y, radius);
    cloneBaseInto(*copy);
    return copy;
}

void ConicItem::swapState(BoardItem& other)
{
    BoardItem::swapState(other);
    auto& o = static_cast<ConicItem&>(other);
    std::swap(x, o.x), std::swap(y, o.y), std::swap(radius, o.radius);
}

} // namespace board
