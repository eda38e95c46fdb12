#pragma once

namespace views {

// The redraw sequence of a view: frame and background, every item of the board on the visible
// layers, then the grid, all into that view.
struct ViewWindow;
void redrawView(ViewWindow& view);

} // namespace views
