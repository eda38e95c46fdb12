#pragma once
// How the board items show in a view: drawn in their layer's colour, erased to the background,
// highlighted and un-highlighted while the user is asked about them. A renderer is given the view
// it draws into and the layers it shows; one without a view draws nothing. Every figure comes from
// the item's own description (board/Figure.h), walked in the layer passes of board/LayerPasses.h.
#include "board/ItemList.h"
#include "views/Pen.h"

#include <cstdint>
#include <optional>

namespace board { class BoardItem; }

namespace views {

struct ViewWindow;

class ItemRenderer {
public:
    ItemRenderer(const ViewWindow* view, uint16_t layerMask) : view_(view), layerMask_(layerMask) {}

    const ViewWindow* view() const { return view_; }
    uint16_t layerMask() const { return layerMask_; }

    // The item's figure with the pen, its write mode included; a pin's hole paints background.
    void paint(const board::BoardItem& item, const Pen& pen) const;

    // The item in its colour when its layer is shown; a complex draws its members layer by layer
    // as drawAll does; a conic shows nothing.
    void draw(const board::BoardItem& item) const;
    // The item's figure in background, whether its layer is shown or not.
    void erase(const board::BoardItem& item) const;
    // Highlighting shows the item in white: by exclusive-or, so that un-highlighting restores
    // every pixel, except a pin, which is painted over and painted back in its colour.
    void highlight(const board::BoardItem& item) const;
    void unhighlight(const board::BoardItem& item) const;

    // Every item of the list in the layer passes, layer 7 first and layer 0 last, on top; the
    // pointer shows the hourglass meanwhile. With topDownRedraw on, the figures are drawn from
    // the top down instead (TopDownDrawing), to the same pixels.
    void drawAll(const board::ItemList& list) const;

    // Highlights (un-highlights) every item the rectangle encloses; the last of them comes back.
    board::BoardItem* highlightIn(board::ItemList& list, int16_t x1, int16_t y1, int16_t x2, int16_t y2) const;
    board::BoardItem* unhighlightIn(board::ItemList& list, int16_t x1, int16_t y1, int16_t x2, int16_t y2) const;

private:
    // drawAll from the top down; false, having drawn nothing, when it cannot be done.
    bool drawTopDown(const board::ItemList& list, const std::optional<board::BoardArea>& area) const;

    // Shows every item the rectangle encloses with `show`; the last of them comes back.
    board::BoardItem* eachEnclosed(board::ItemList& list, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                            void (ItemRenderer::*show)(const board::BoardItem&) const) const;

    const ViewWindow* view_;
    uint16_t layerMask_;
};

// The renderer of the editor's commands: the current view, showing the visible layers.
ItemRenderer currentRenderer();

// Keeps a view in step with a box operation on a list: every item is erased before it changes or
// goes and drawn after it changed or came.
class RendererWatcher final : public board::ItemListWatcher {
public:
    explicit RendererWatcher(const ItemRenderer& renderer) : renderer_(renderer) {}
    void changing(const board::BoardItem& item) override { renderer_.erase(item); }
    void changed(const board::BoardItem& item) override { renderer_.draw(item); }

private:
    ItemRenderer renderer_;
};

} // namespace views
