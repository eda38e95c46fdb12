#pragma once
// The screen side of the board items: how each kind draws, erases, highlights and offers itself
// for picking in the editor's current view, and how a text takes new lettering from the keyboard.
// The board model knows no screen: the editor installs its screen side at start-up, and while none
// is installed (Plotwell, tests of the model alone) these operations do nothing and pick nothing.
#include <cstdint>

class BoardItem;

class ItemScreen {
public:
    virtual ~ItemScreen() = default;
    virtual void draw(BoardItem& item) = 0;
    virtual void erase(BoardItem& item) = 0;
    virtual void highlight(BoardItem& item) = 0;
    virtual void unhighlight(BoardItem& item) = 0;
    virtual BoardItem* pick(BoardItem& item, int16_t x, int16_t y) = 0;
    virtual void retypeText(BoardItem& item) = 0;
};

// The installed screen side, or null. The screen side outlives every item that uses it.
ItemScreen* itemScreen();
void setItemScreen(ItemScreen* screen);
