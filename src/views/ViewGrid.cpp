#include "views/ViewGrid.h"

#include "board/BoardPoint.h"
#include "platform/graphics/Graphics.h"
#include "toolkit/CursorGuards.h"
#include "toolkit/panels/Panel.h"
#include "views/ViewColours.h"

namespace views {

using board::wrap16;

bool gridShown(const ViewWindow& view, int16_t spacing)
{
    const int16_t left = view.originX, right = wrap16(view.originX + view.extentX);
    const int16_t bottom = view.originY, top = wrap16(view.originY + view.extentY);
    if (right == left || top == bottom) return false;
    // A spacing of 0 would divide by zero: such a view shows no grid.
    if (spacing <= 0) return false;
    return view.extentX / spacing <= 40;
}

void drawGrid(const ViewWindow& view)
{
    const toolkit::HiddenPointer hidden;
    const int16_t g = gridSpacing;
    if (gridShown(view, g)) {
        const int16_t left = view.originX, right = wrap16(view.originX + view.extentX);
        const int16_t bottom = view.originY, top = wrap16(view.originY + view.extentY);
        const toolkit::Panel& panel = *view.panel;
        const int16_t firstColumn = wrap16(left / g * g + g);
        const int16_t firstRow = wrap16(bottom / g * g + g);
        // The coordinates step in 32 bits so that a grid near the end of the 16-bit range ends.
        for (int32_t gx = firstColumn; gx < right; gx += g)
            for (int32_t gy = firstRow; gy < top; gy += g) {
                const int32_t sx = panel.x1 + int32_t{view.pixelWidth} * (gx - left) / view.extentX;
                const int32_t sy = panel.y2 - int32_t{view.pixelHeight} * (gy - bottom) / view.extentY;
                gfx::putpixel(sx, sy, viewColour(15));
            }
    }
}

} // namespace views
