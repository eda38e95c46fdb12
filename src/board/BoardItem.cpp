#include "board/BoardItem.h"

#include "board/ItemList.h"
#include "board/Layers.h"

#include <utility>

namespace board {

BoardItem::BoardItem()
    : layer(currentLayer)
    , colour(colourOfLayer(currentLayer))
{
}

// The base bodies: an operation a kind does not override does nothing.
void BoardItem::setPoint(int16_t, int16_t) {}
void BoardItem::setCircle(int16_t, int16_t, int16_t) {}
void BoardItem::setSegment(int16_t, int16_t, int16_t, int16_t) {}
void BoardItem::moveBy(int16_t, int16_t) {}
BoardItem* BoardItem::copyBy(int16_t, int16_t) { return nullptr; }
void BoardItem::spare(int16_t, int16_t) {}
BoardPoint BoardItem::minCorner() { return {}; }
BoardPoint BoardItem::maxCorner() { return {}; }

void BoardItem::setLayer(int16_t n)
{
    layer = n;
    colour = colourOfLayer(n);
}

BoardItem* BoardItem::placeCopy(std::unique_ptr<BoardItem> copy, int16_t dx, int16_t dy)
{
    // Moved before it comes onto the list, so that the list files it where it lies.
    copy->moveBy(dx, dy);
    return boardList.add(std::move(copy));
}

void BoardItem::swapState(BoardItem& other)
{
    std::swap(layer, other.layer);
    std::swap(colour, other.colour);
}

void BoardItem::rotateQuarter(int16_t, int16_t) {}
void BoardItem::figure(FigureSink&) const {}

} // namespace board
