/*
 * Maps between board units and view pixels. scaled forms a 32-bit product, divides with truncation
 * and wraps the result to 16 bits. boardToScreen then flips y so that board-up becomes
 * screen-down. The inverse runs from screen pixel to panel-relative pixel to a board point snapped
 * to snapSpacing.
 */
#include "views/ViewTransforms.h"

#include "toolkit/panels/Panel.h"

namespace views {

using board::BoardPoint;
using board::wrap16;

namespace {

// A 32-bit quotient kept as a 16-bit value. A divisor of 0 (a view never has one) gives 0.
int16_t scaled(int32_t a, int32_t b, int32_t divisor)
{
    if (divisor == 0) return 0;
    return wrap16((a * b) / divisor);
}

} // namespace

PanelPixel boardToScreen(const ViewWindow& view, int16_t x, int16_t y)
{
    const int16_t sx = scaled(view.pixelWidth, wrap16(x - view.originX), view.extentX);
    // For the default view (pixelHeight 252, originY 4000, extentY 4000), y = 4000 gives 252 - 0 =
    // 252, the bottom row, and y = 8000 gives 252 - 252 = 0, the top row.
    const int16_t sy = wrap16(view.pixelHeight - scaled(view.pixelHeight, wrap16(y - view.originY), view.extentY));
    return {sx, sy};
}

int16_t snapToSpacing(int16_t value, int16_t spacing)
{
    if (spacing == 0) return value;
    // Adding half the spacing first turns truncation into rounding: with spacing 50, 74 becomes 99
    // and then 50, while 75 becomes 100 and stays 100.
    const int16_t shifted = wrap16(value + spacing / 2);
    return wrap16(shifted / spacing * spacing);
}

BoardPoint panelPixelToBoard(const ViewWindow& view, int16_t dx, int16_t dy)
{
    const int16_t x = wrap16(scaled(view.extentX, dx, view.pixelWidth) + view.originX);
    const int16_t y = wrap16(scaled(view.extentY, wrap16(view.pixelHeight - dy), view.pixelHeight) + view.originY);
    return {snapToSpacing(x, snapSpacing), snapToSpacing(y, snapSpacing)};
}

BoardPoint screenToBoard(const ViewWindow& view, int16_t px, int16_t py)
{
    return panelPixelToBoard(view, wrap16(px - view.panel->x1), wrap16(py - view.panel->y1));
}

} // namespace views
