#pragma once
// Picking an item by pointing: every item whose box holds the point is highlighted in turn, newest
// first, and the user accepts it with the left button or declines it with the right. Vectors,
// traces, texts and pins on shown layers ask through the prompt line and point entry in the
// renderer's view; conics and complexes ask without a prompt and read the buttons anywhere on the
// screen, whatever their layer. Declining a complex offers its members one by one.
#include <cstdint>

namespace board { class BoardItem; }
namespace board { class ItemList; }

namespace views {

class ItemRenderer;

// The item, or a member of it, the user accepts at (x, y); none when every candidate was declined.
board::BoardItem* pickItem(const ItemRenderer& renderer, board::BoardItem& item, int16_t x, int16_t y);

// The first item of the list the user accepts at (x, y).
board::BoardItem* pickAt(const ItemRenderer& renderer, board::ItemList& list, int16_t x, int16_t y);

} // namespace views
