#pragma once
// The editor's screen side of the board items: every figure is drawn into the current view with
// the board-unit drawing operations, and picking puts the item before the user through the prompt
// line and point entry.
#include "board/ItemScreen.h"

class ViewItemScreen final : public ItemScreen {
public:
    void draw(BoardItem& item) override;
    void erase(BoardItem& item) override;
    void highlight(BoardItem& item) override;
    void unhighlight(BoardItem& item) override;
    BoardItem* pick(BoardItem& item, int16_t x, int16_t y) override;
    void retypeText(BoardItem& item) override;
};

// Installs the screen side for the rest of the run.
void installViewItemScreen();
