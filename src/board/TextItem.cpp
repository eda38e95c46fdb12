/*
 * Holds a text item's anchor, angle, size and optional string, and turns them into stroke segments
 * for drawing and a box for the item. textStrokes lays each character's font strokes along a pen
 * that steps right by size, scales them by size/6 and turns every point about the anchor by the
 * angle. minCorner and maxCorner give the box of n character cells, each size by size, turned the
 * same way.
 */
#include "board/TextItem.h"

#include "board/Figure.h"
#include "board/ItemList.h"
#include "board/Layers.h"
#include "board/StrokeFont.h"

#include <cstring>
#include <utility>

namespace board {

TextItem::TextItem(int16_t x, int16_t y, const char* text, int16_t size)
    : x(x), y(y), angle(currentTextAngle), size(size)
{
    // A null text leaves text_ empty, so text() returns null and the figure has no strokes.
    if (text) text_ = std::make_unique<std::string>(text);
}

void TextItem::setText(const char* text, int16_t newSize, int16_t newAngle)
{
    size = newSize;
    angle = newAngle;
    // A null text keeps the old string.
    if (text) text_ = std::make_unique<std::string>(text);
}

void TextItem::setPoint(int16_t px, int16_t py) { x = px, y = py; }

void TextItem::moveBy(int16_t dx, int16_t dy) { x = wrap16(x + dx), y = wrap16(y + dy); }

BoardItem* TextItem::copyBy(int16_t dx, int16_t dy)
{
    // The copy takes this text's angle as well as its layer, whatever the current settings.
    const int16_t savedAngle = currentTextAngle;
    // The constructor reads currentTextAngle, so it is set only for the construction and restored
    // before the copy is placed.
    currentTextAngle = angle;
    auto copy = makeOnLayer<TextItem>(layer, x, y, text(), size);
    currentTextAngle = savedAngle;
    return placeCopy(std::move(copy), dx, dy);
}

namespace {

// The low 16 bits of a pen position: a long text runs far beyond 32 bits of board units.
int16_t wrap64(int64_t value) { return static_cast<int16_t>(static_cast<uint16_t>(value)); }

// Turns (px, py) by `quarters` quarter turns counter-clockwise about (cx, cy).
BoardPoint turned(int64_t px, int64_t py, int64_t cx, int64_t cy, unsigned quarters)
{
    switch (quarters & 3) {
    case 1: return {wrap64(cx - (py - cy)), wrap64(cy + (px - cx))};
    case 2: return {wrap64(2 * cx - px), wrap64(2 * cy - py)};
    case 3: return {wrap64(cx + (py - cy)), wrap64(cy - (px - cx))};
    default: return {wrap64(px), wrap64(py)};
    }
}

} // namespace

std::vector<BoardSegment> TextItem::textStrokes() const
{
    std::vector<BoardSegment> segments;
    if (!text_) return segments;
    // Integer scale: size 12 gives 2 board units per font unit, size 10 gives 1. For example, "A"
    // at (100,50) with size 12 and angle 0 gives the segments (100,50)-(104,62), (104,62)-(108,50)
    // and (102,56)-(106,56).
    const int64_t scale = size / strokeFontCapHeight;
    int64_t penX = x;
    const int64_t penY = y;
    for (unsigned char c : *text_) {
        int64_t prevX = penX, prevY = penY;
        for (const Stroke& stroke : glyphStrokes(c)) {
            // A moveTo only moves prev. Characters outside 32 to 127 have no strokes and only
            // advance the pen.
            if (stroke.op == StrokeOp::end) break;
            const int64_t pX = penX + scale * stroke.x;
            const int64_t pY = penY + scale * stroke.y;
            if (stroke.op == StrokeOp::lineTo)
                segments.push_back({turned(prevX, prevY, x, y, angle), turned(pX, pY, x, y, angle)});
            prevX = pX, prevY = pY;
        }
        penX += size;
    }
    return segments;
}

BoardPoint TextItem::minCorner()
{
    const int32_t n = text_ ? static_cast<int32_t>(text_->size()) : 0;
    const int32_t s = size;
    // With angle 1, three characters of size 10 at (100,50) span x 90..100 and y 50..80.
    switch (angle & 3) {
    case 1: return {wrap16(x - s), y};
    case 2: return {wrap16(x - n * s), wrap16(y - s)};
    case 3: return {x, wrap16(y - n * s)};
    default: return {x, y};
    }
}

BoardPoint TextItem::maxCorner()
{
    const int32_t n = text_ ? static_cast<int32_t>(text_->size()) : 0;
    const int32_t s = size;
    switch (angle & 3) {
    case 1: return {x, wrap16(y + n * s)};
    case 2: return {x, y};
    case 3: return {wrap16(x + s), y};
    default: return {wrap16(x + n * s), wrap16(y + s)};
    }
}

void TextItem::rotateQuarter(int16_t p, int16_t q)
{
    BoardPoint point = rotatedQuarter({x, y}, p, q);
    x = point.x, y = point.y;
    // Keeps the angle in 0 to 3, whatever value it held before.
    angle = static_cast<int16_t>((angle + 1) & 3);
}

void TextItem::figure(FigureSink& sink) const
{
    for (const BoardSegment& segment : textStrokes()) sink.wideLine(segment.from, segment.to, strokeWidth);
}

std::unique_ptr<BoardItem> TextItem::clone() const
{
    auto copy = std::make_unique<TextItem>(x, y, text(), size);
    cloneBaseInto(*copy);
    // Set after construction, because the constructor took currentTextAngle.
    copy->angle = angle;
    return copy;
}

void TextItem::swapState(BoardItem& other)
{
    BoardItem::swapState(other);
    auto& o = static_cast<TextItem&>(other);
    std::swap(x, o.x), std::swap(y, o.y), std::swap(angle, o.angle), std::swap(size, o.size);
    text_.swap(o.text_);
}

} // namespace board
