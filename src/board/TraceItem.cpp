/*
 * A trace keeps its two ends and a width. Moves, turns and copies act on both ends, and its figure
 * is one wide line of that width.
 */
#include "board/TraceItem.h"

#include "board/Figure.h"
#include "board/ItemList.h"
#include "board/Layers.h"

#include <algorithm>
#include <utility>

namespace board {

TraceItem::TraceItem(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
    : x1(x1), y1(y1), x2(x2), y2(y2), width(defaultTraceWidth)
{
}

void TraceItem::setSegment(int16_t ax, int16_t ay, int16_t bx, int16_t by)
{
    x1 = ax, y1 = ay, x2 = bx, y2 = by;
}

void TraceItem::moveBy(int16_t dx, int16_t dy)
{
    x1 = wrap16(x1 + dx), x2 = wrap16(x2 + dx);
    y1 = wrap16(y1 + dy), y2 = wrap16(y2 + dy);
}

BoardItem* TraceItem::copyBy(int16_t dx, int16_t dy)
{
    auto copy = makeOnLayer<TraceItem>(layer, x1, y1, x2, y2);
    // The constructor gives the copy defaultTraceWidth, so this trace's width is set afterwards;
    // clone does the same.
    copy->setWidth(width);
    return placeCopy(std::move(copy), dx, dy);
}

// The box covers the centre line only: a trace from (10,40) to (30,20) gives (10,20)..(30,40),
// whatever its width.
BoardPoint TraceItem::minCorner() { return {std::min(x1, x2), std::min(y1, y2)}; }
BoardPoint TraceItem::maxCorner() { return {std::max(x1, x2), std::max(y1, y2)}; }

void TraceItem::rotateQuarter(int16_t p, int16_t q)
{
    BoardPoint a = rotatedQuarter({x1, y1}, p, q);
    BoardPoint b = rotatedQuarter({x2, y2}, p, q);
    x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
}

void TraceItem::figure(FigureSink& sink) const { sink.wideLine({x1, y1}, {x2, y2}, width); }

std::unique_ptr<BoardItem> TraceItem::clone() const
{
    auto copy = std::make_unique<TraceItem>(x1, y1, x2, y2);
    cloneBaseInto(*copy);
    copy->width = width;
    return copy;
}

void TraceItem::swapState(BoardItem& other)
{
    // The base state is swapped first, then each trace field. other must be a TraceItem, because
    // it is cast without a check.
    BoardItem::swapState(other);
    auto& o = static_cast<TraceItem&>(other);
    std::swap(x1, o.x1), std::swap(y1, o.y1), std::swap(x2, o.x2), std::swap(y2, o.y2);
    std::swap(width, o.width);
}

} // namespace board
