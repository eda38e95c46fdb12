#pragma once
// Picking an item by pointing: every item whose box holds the point is highlighted in turn, newest
// first, and the user accepts it with the left button or declines it with the right. Vectors,
// traces, texts and pins on shown layers ask through the prompt line and point entry in the
// renderer's view; conics and complexes ask without a prompt and read the buttons anywhere on the
// screen, whatever their layer. Declining a complex offers its members one by one.
#include <cstdint>

class BoardItem;
class ItemList;
class ItemRenderer;

// The item, or a member of it, the user accepts at (x, y); none when every candidate was declined.
BoardItem* pickItem(const ItemRenderer& renderer, BoardItem& item, int16_t x, int16_t y);

// The first item of the list the user accepts at (x, y).
BoardItem* pickAt(const ItemRenderer& renderer, ItemList& list, int16_t x, int16_t y);
