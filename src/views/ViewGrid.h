#pragma once
// The grid of dots of a view: one pixel of colour 15 every `gridSpacing` board units, shown only
// while at most 40 spacings fit across the view, never on the view's left or bottom edge.
#include "views/ViewWindow.h"

namespace views {

void drawGrid(const ViewWindow& view);

// Whether the view shows a grid at all: a non-empty area, a spacing other than 0 and no more than
// 40 spacings across.
bool gridShown(const ViewWindow& view, int16_t spacing);

} // namespace views
