#include "views/Redraw.h"

#include "board/BoardItem.h"
#include "board/ItemList.h"
#include "board/LayerPasses.h"
#include "board/Layers.h"
#include "toolkit/Cursor.h"
#include "views/ViewFrame.h"
#include "views/ViewGrid.h"

namespace {

// In each pass only the pass's layer is visible, so that every item's draw paints it in the pass
// of its own layer.
class ScreenPasses final : public LayerPassVisitor {
public:
    void beginPass(int layer) override { visibleLayers = static_cast<uint16_t>(1u << layer); }
    void visit(BoardItem& item, int) override { item.draw(); }
};

} // namespace

void redrawAll(ItemList& list)
{
    toolkit::setCursorShape(toolkit::hourglassShape);
    const uint16_t saved = visibleLayers;
    {
        struct Restore {
            uint16_t mask;
            ~Restore() { visibleLayers = mask; }
        } restore{saved};
        ScreenPasses passes;
        walkLayerPasses(list, saved, passes);
    }
    toolkit::setCursorShape(toolkit::arrowShape);
}

void redrawView(ViewWindow& view)
{
    drawViewFrame(view);
    redrawAll(boardList);
    drawGrid(view);
}
