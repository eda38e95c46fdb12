#pragma once
// A circle given by centre and radius. Conics come only from board files.
#include "board/BoardItem.h"

namespace board {

class ConicItem : public BoardItem {
public:
    ItemKind kind() const override { return ItemKind::conic; }
    std::unique_ptr<BoardItem> clone() const override;
    void swapState(BoardItem& other) override;
    ConicItem(int16_t x, int16_t y, int16_t radius);

    int16_t x, y;
    int16_t radius;

    void setCircle(int16_t x, int16_t y, int16_t radius) override;
    void moveBy(int16_t dx, int16_t dy) override;
    void spare(int16_t, int16_t) override {}
    BoardPoint minCorner() override;
    BoardPoint maxCorner() override;
    void figure(FigureSink& sink) const override;  // the circle outline
};

} // namespace board
