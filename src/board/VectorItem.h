/*
 * Declares the board item for a two-point segment. The parser makes one at 0,0,0,0 and sets its
 * ends from the block's position line through setSegment; the writer puts the ends back on that
 * line.
 */
#pragma once
// A plain straight line segment: outlines and silk-screen lines.
#include "board/BoardItem.h"

namespace board {

class VectorItem : public BoardItem {
public:
    ItemKind kind() const override { return ItemKind::vector; }
    std::unique_ptr<BoardItem> clone() const override;
    void swapState(BoardItem& other) override;
    VectorItem(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

    // The two ends in board units, written and read back in the order x1, y1, x2, y2.
    int16_t x1, y1, x2, y2;

    void setSegment(int16_t x1, int16_t y1, int16_t x2, int16_t y2) override;
    void moveBy(int16_t dx, int16_t dy) override;
    BoardItem* copyBy(int16_t dx, int16_t dy) override;
    void spare(int16_t, int16_t) override {}
    BoardPoint minCorner() override;
    BoardPoint maxCorner() override;
    void rotateQuarter(int16_t p, int16_t q) override;
    void figure(FigureSink& sink) const override;
};

} // namespace board
