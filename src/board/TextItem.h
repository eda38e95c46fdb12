#pragma once
// A line of lettering on the board, built stroke by stroke from the stroke font, scaled to its
// size and turned in quarter turns.
#include "board/BoardItem.h"

#include <memory>
#include <string>
#include <vector>

namespace board {

// The angle new texts take, in quarter turns counter-clockwise.
extern int16_t currentTextAngle;  // starts at 0
// The size new texts take; the text dialog steps it by 10 between 10 and 1000.
extern int16_t currentTextSize;  // starts at 10

class TextItem : public BoardItem {
public:
    ItemKind kind() const override { return ItemKind::text; }
    std::unique_ptr<BoardItem> clone() const override;
    void swapState(BoardItem& other) override;
    // `text` may be null: a text without a string (a board-file block without POSITION).
    TextItem(int16_t x, int16_t y, const char* text, int16_t size);

    int16_t x, y;
    int16_t angle;  // kept and written as given; the figure and the box use it modulo 4
    int16_t size;

    const char* text() const { return text_ ? text_->c_str() : nullptr; }
    // Sets size and angle; a non-null string replaces the text.
    void setText(const char* text, int16_t size, int16_t angle);

    // The segments of the figure in board units, in stroke order.
    std::vector<BoardSegment> textStrokes() const;

    void setPoint(int16_t x, int16_t y) override;
    void moveBy(int16_t dx, int16_t dy) override;
    BoardItem* copyBy(int16_t dx, int16_t dy) override;
    void spare(int16_t, int16_t) override {}
    BoardPoint minCorner() override;
    BoardPoint maxCorner() override;
    void rotateQuarter(int16_t p, int16_t q) override;
    void figure(FigureSink& sink) const override;  // every stroke as a wide line of width 5

    static constexpr int16_t strokeWidth = 5;

private:
    std::unique_ptr<std::string> text_;
};

} // namespace board
