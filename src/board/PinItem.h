#pragma once
// A circular pad: a filled disc with a round hole in the middle.
#include "board/BoardItem.h"

namespace board {

struct PinSize {
    int16_t outerX;  // outside diameter: the drawn disc
    int16_t outerY;  // outside diameter across y: kept, written, used for the pick box
    int16_t inner;   // the hole
};

// The size new pins take; the pin setup sets it.
extern PinSize defaultPin;  // starts at 60, 60, 30

class PinItem : public BoardItem {
public:
    ItemKind kind() const override { return ItemKind::pin; }
    std::unique_ptr<BoardItem> clone() const override;
    void swapState(BoardItem& other) override;
    PinItem(int16_t x, int16_t y, PinSize outer, int16_t inner);  // inner overrides outer.inner
    PinItem(int16_t x, int16_t y, PinSize size) : PinItem(x, y, size, size.inner) {}

    int16_t x, y;
    int16_t outerX, outerY;
    int16_t inner;

    void setPin(int16_t x, int16_t y, int16_t outerX, int16_t outerY, int16_t inner);

    void moveBy(int16_t dx, int16_t dy) override;
    BoardItem* copyBy(int16_t dx, int16_t dy) override;
    void spare(int16_t, int16_t) override {}
    BoardPoint minCorner() override;  // twice the size of the drawn disc
    BoardPoint maxCorner() override;
    void rotateQuarter(int16_t p, int16_t q) override;
    void figure(FigureSink& sink) const override;
};

} // namespace board
