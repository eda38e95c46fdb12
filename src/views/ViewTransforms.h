#pragma once
// The two transforms of a view: board units to pixels and back. Products are formed in 32 bits,
// divisions truncate toward zero and the results are kept as 16-bit values, so every figure lands
// on the same pixels wherever it is drawn from.
#include "board/BoardPoint.h"
#include "views/ViewWindow.h"

#include <cstdint>

namespace views {

struct PanelPixel {
    int16_t x = 0;
    int16_t y = 0;
    friend bool operator==(PanelPixel, PanelPixel) = default;
};

// The board point as a pixel relative to the top-left corner of the view's panel.
PanelPixel boardToScreen(const ViewWindow& view, int16_t x, int16_t y);

// The pointer at screen pixel (px, py) as a board point, rounded to the snap spacing.
board::BoardPoint screenToBoard(const ViewWindow& view, int16_t px, int16_t py);

// The same from a pixel relative to the panel's top-left corner.
board::BoardPoint panelPixelToBoard(const ViewWindow& view, int16_t dx, int16_t dy);

// Rounds a board coordinate to the nearest multiple of the spacing, in 16-bit arithmetic with
// truncating division. A spacing of 0 (the grid setup allows it) leaves the coordinate as it is.
int16_t snapToSpacing(int16_t value, int16_t spacing);

} // namespace views
