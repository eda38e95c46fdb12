#pragma once
// A copper track: a straight segment with a width.
#include "board/BoardItem.h"

namespace board {

// The width new traces take; the trace setup sets it in the range 0 to 100.
extern int16_t defaultTraceWidth;  // starts at 12

class TraceItem : public BoardItem {
public:
    ItemKind kind() const override { return ItemKind::trace; }
    std::unique_ptr<BoardItem> clone() const override;
    void swapState(BoardItem& other) override;
    TraceItem(int16_t x1, int16_t y1, int16_t x2, int16_t y2);  // width = defaultTraceWidth

    int16_t x1, y1, x2, y2;
    int16_t width;

    void setWidth(int16_t w) { width = w; }

    void setSegment(int16_t x1, int16_t y1, int16_t x2, int16_t y2) override;
    void moveBy(int16_t dx, int16_t dy) override;
    BoardItem* copyBy(int16_t dx, int16_t dy) override;
    void spare(int16_t, int16_t) override {}
    BoardPoint minCorner() override;  // the centre line's box: the width does not widen it
    BoardPoint maxCorner() override;
    void rotateQuarter(int16_t p, int16_t q) override;
    void figure(FigureSink& sink) const override;
};

} // namespace board
