#pragma once
// The layer-ordered redraw of a list of items into the current view: layer 7 first and layer 0
// last, on top; within a layer the newest item first. The pointer shows the hourglass meanwhile.
class ItemList;

void redrawAll(ItemList& list);

// The redraw sequence of a view: frame and background, every item of the board, then the grid.
struct ViewWindow;
void redrawView(ViewWindow& view);
