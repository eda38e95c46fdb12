/*
 * Implements the circular pad: its fields and sizes, moving, copying, quarter turns, its undo
 * state swap and its figure, an outer disc with a hole.
 */
#include "board/PinItem.h"

#include "board/Figure.h"
#include "board/ItemList.h"
#include "board/Layers.h"

#include <utility>

namespace board {

PinItem::PinItem(int16_t x, int16_t y, PinSize outer, int16_t inner)
    : x(x), y(y), outerX(outer.outerX), outerY(outer.outerY), inner(inner)
{
}

void PinItem::setPin(int16_t cx, int16_t cy, int16_t ox, int16_t oy, int16_t in)
{
    x = cx, y = cy, outerX = ox, outerY = oy, inner = in;
}

// The sums are computed as int, and wrap16 brings each back to an int16_t coordinate.
void PinItem::moveBy(int16_t dx, int16_t dy) { x = wrap16(x + dx), y = wrap16(y + dy); }

BoardItem* PinItem::copyBy(int16_t dx, int16_t dy)
{
    // The copy keeps this pin's layer and all three sizes, and placeCopy gets it unshifted
    // together with (dx, dy).
    return placeCopy(makeOnLayer<PinItem>(layer, x, y, PinSize{outerX, outerY, inner}), dx, dy);
}

BoardPoint PinItem::minCorner() { return {wrap16(x - outerX), wrap16(y - outerY)}; }
BoardPoint PinItem::maxCorner() { return {wrap16(x + outerX), wrap16(y + outerY)}; }

void PinItem::rotateQuarter(int16_t p, int16_t q)
{
    // Only the centre turns; outerX and outerY are not swapped.
    BoardPoint centre = rotatedQuarter({x, y}, p, q);
    x = centre.x, y = centre.y;
}

void PinItem::figure(FigureSink& sink) const
{
    // The outer disc comes first, then the hole, flagged true, at the same centre.
    sink.disc({x, y}, outerX, false);
    sink.disc({x, y}, inner, true);
}

std::unique_ptr<BoardItem> PinItem::clone() const
{
    auto copy = std::make_unique<PinItem>(x, y, PinSize{outerX, outerY, inner});
    cloneBaseInto(*copy);
    return copy;
}

void PinItem::swapState(BoardItem& other)
{
    BoardItem::swapState(other);
    // The cast takes other to be a PinItem; the base state is swapped first, then every pin field.
    auto& o = static_cast<PinItem&>(other);
    std::swap(x, o.x), std::swap(y, o.y);
    std::swap(outerX, o.outerX), std::swap(outerY, o.outerY), std::swap(inner, o.inner);
}

} // namespace board
