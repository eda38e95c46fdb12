/*
 * Redraws a view from back to front: the frame and background, the board's items on the visible
 * layers, then the grid dots on top.
 */
#include "views/Redraw.h"

#include "board/ItemList.h"
#include "board/Layers.h"
#include "views/ItemRenderer.h"
#include "views/ViewFrame.h"
#include "views/ViewGrid.h"

namespace views {

using board::boardList;
using board::visibleLayers;

void redrawView(ViewWindow& view)
{
    drawViewFrame(view);
    ItemRenderer(&view, visibleLayers).drawAll(boardList);
    drawGrid(view);
}

} // namespace views
