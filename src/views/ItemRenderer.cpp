#include "views/ItemRenderer.h"

#include "board/ComplexItem.h"
#include "board/Figure.h"
#include "board/FigureExtent.h"
#include "board/LayerPasses.h"
#include "board/Layers.h"
#include "board/PinItem.h"
#include "board/TraceItem.h"
#include "platform/graphics/Graphics.h"
#include "toolkit/Cursor.h"
#include "views/BoardDrawing.h"
#include "views/ViewColours.h"
#include "views/ViewWindow.h"

#include <optional>
#include <vector>

namespace views {

using board::BoardArea;
using board::BoardItem;
using board::BoardPoint;
using board::ComplexItem;
using board::FigureSink;
using board::ItemKind;
using board::ItemList;
using board::ItemNode;
using board::LayerPassVisitor;
using board::PinItem;
using board::TraceItem;
using board::layerInMask;
using board::visibleLayers;
using board::walkLayerPasses;
using board::walkLayerPassesBackward;

namespace {

// Draws a figure into a view with one pen; a pin's hole paints background (colour 1).
class ViewPainter final : public FigureSink {
public:
    ViewPainter(const Pen& pen, const ViewWindow* view) : pen_(pen), view_(view) {}

    void thinLine(BoardPoint from, BoardPoint to) override
    {
        drawBoardLine(pen_, view_, from.x, from.y, to.x, to.y);
    }
    void wideLine(BoardPoint from, BoardPoint to, int16_t width) override
    {
        drawWideLine(pen_, view_, from.x, from.y, to.x, to.y, width);
    }
    void disc(BoardPoint centre, int16_t diameter, bool hole) override
    {
        if (hole) {
            gfx::setcolor(viewColour(1));
            drawDisc(Pen(1), view_, centre.x, centre.y, 0, 360, diameter);
        } else {
            drawDisc(pen_, view_, centre.x, centre.y, 0, 360, diameter);
        }
    }
    // The conic's circle is not shown on the screen.

private:
    Pen pen_;
    const ViewWindow* view_;
};

// White combined by exclusive-or: drawn twice, the screen is as it was.
Pen exclusivePen()
{
    Pen pen(15);
    pen.writeMode = 1;
    return pen;
}

template <class Body>
void forEachMember(const BoardItem& item, Body body)
{
    for (const ItemNode* node = static_cast<const ComplexItem&>(item).members().head(); node;
         node = node->next.get())
        body(*node->item);
}

// The layer passes of a redraw: every item comes in the pass of its own layer.
class ScreenPasses final : public LayerPassVisitor {
public:
    explicit ScreenPasses(const ItemRenderer& renderer) : renderer_(renderer) {}
    void visit(const BoardItem& item, int) override { renderer_.draw(item); }

private:
    const ItemRenderer& renderer_;
};

// One figure of an item, kept to be drawn after the figures that follow it.
struct Stroke {
    enum class Kind : uint8_t { thinLine, wideLine, disc } kind;
    bool hole;
    int16_t size;  // a wide line's width, a disc's diameter
    BoardPoint from, to;
};

// Draws the items it is given, each as ItemRenderer::draw would, but its figures from the last to
// the first: given the items of a walk in reverse, it draws the picture from the top down.
class BackwardPainter final : public LayerPassVisitor, private FigureSink {
public:
    BackwardPainter(const ViewWindow* view, uint16_t layerMask) : view_(view), layerMask_(layerMask) {}

    // An item whose figure the pixels already drawn hide is left out without being read.
    bool wanted(const board::FigureExtent& extent) override { return !figureHidden(*view_, extent); }
    // Once every pixel of the view is drawn, the items still to come are all hidden.
    bool finished() const override { return viewDrawn(*view_); }

    void visit(const BoardItem& item, int) override
    {
        if (item.kind() == ItemKind::conic || !layerInMask(layerMask_, item.layer)) return;
        strokes_.clear();
        item.figure(*this);
        ViewPainter painter(Pen(item.colour), view_);
        for (auto s = strokes_.rbegin(); s != strokes_.rend(); ++s) {
            switch (s->kind) {
            case Stroke::Kind::thinLine: painter.thinLine(s->from, s->to); break;
            case Stroke::Kind::wideLine: painter.wideLine(s->from, s->to, s->size); break;
            case Stroke::Kind::disc: painter.disc(s->from, s->size, s->hole); break;
            }
        }
    }

private:
    void thinLine(BoardPoint from, BoardPoint to) override { strokes_.push_back({Stroke::Kind::thinLine, false, 0, from, to}); }
    void wideLine(BoardPoint from, BoardPoint to, int16_t width) override
    {
        strokes_.push_back({Stroke::Kind::wideLine, false, width, from, to});
    }
    void disc(BoardPoint centre, int16_t diameter, bool hole) override
    {
        strokes_.push_back({Stroke::Kind::disc, hole, diameter, centre, centre});
    }

    const ViewWindow* view_;
    uint16_t layerMask_;
    std::vector<Stroke> strokes_;  // one item's figures
};

} // namespace

void ItemRenderer::paint(const BoardItem& item, const Pen& pen) const
{
    if (!view_) return;
    ViewPainter painter(pen, view_);
    item.figure(painter);
}

void ItemRenderer::draw(const BoardItem& item) const
{
    switch (item.kind()) {
    case ItemKind::complex: drawAll(static_cast<const ComplexItem&>(item).members()); return;
    case ItemKind::conic: return;  // a conic shows nothing
    default:
        if (layerInMask(layerMask_, item.layer)) paint(item, Pen(item.colour));
        return;
    }
}

void ItemRenderer::erase(const BoardItem& item) const
{
    gfx::setcolor(viewColour(1));
    if (!view_) return;
    const Pen background(1);
    switch (item.kind()) {
    case ItemKind::conic: return;
    case ItemKind::complex: forEachMember(item, [this](const BoardItem& member) { erase(member); }); return;
    case ItemKind::trace: {
        const auto& trace = static_cast<const TraceItem&>(item);
        drawBoardLine(background, view_, trace.x1, trace.y1, trace.x2, trace.y2);
        drawWideLine(background, view_, trace.x1, trace.y1, trace.x2, trace.y2, trace.width);
        return;
    }
    case ItemKind::pin: {
        const auto& pin = static_cast<const PinItem&>(item);
        drawDisc(background, view_, pin.x, pin.y, 0, 360, pin.outerX);
        return;
    }
    default: paint(item, background); return;
    }
}

void ItemRenderer::highlight(const BoardItem& item) const
{
    switch (item.kind()) {
    case ItemKind::conic: return;
    case ItemKind::complex: forEachMember(item, [this](const BoardItem& member) { highlight(member); }); return;
    case ItemKind::pin: paint(item, Pen(15)); return;  // paints over: the outer disc white, the hole
    default: paint(item, exclusivePen()); return;
    }
}

void ItemRenderer::unhighlight(const BoardItem& item) const
{
    switch (item.kind()) {
    case ItemKind::conic: return;
    case ItemKind::complex: forEachMember(item, [this](const BoardItem& member) { unhighlight(member); }); return;
    case ItemKind::pin: paint(item, Pen(item.colour)); return;  // whatever the layer's visibility
    default: paint(item, exclusivePen()); return;
    }
}

void ItemRenderer::drawAll(const ItemList& list) const
{
    toolkit::setCursorShape(toolkit::hourglassShape);
    // Only the items that can show in the view, when the list has a spatial index.
    const std::optional<BoardArea> area = view_ ? viewArea(*view_) : std::nullopt;
    if (!(view_ && topDownRedraw && drawTopDown(list, area))) {
        ScreenPasses passes(*this);
        if (area)
            walkLayerPasses(list, layerMask_, passes, *area);
        else
            walkLayerPasses(list, layerMask_, passes);
    }
    toolkit::setCursorShape(toolkit::arrowShape);
}

bool ItemRenderer::drawTopDown(const ItemList& list, const std::optional<BoardArea>& area) const
{
    // The figures in the reverse of their painting order, so that each pixel is drawn once, by
    // the figure on top, and the figures hidden under those drawn before them are left out: the
    // redraw costs what shows rather than how often the items overlap.
    const TopDownDrawing topDown;
    if (!topDown.active()) return false;
    BackwardPainter painter(view_, layerMask_);
    return walkLayerPassesBackward(list, layerMask_, painter, area ? &*area : nullptr);
}

BoardItem* ItemRenderer::eachEnclosed(ItemList& list, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                                      void (ItemRenderer::*show)(const BoardItem&) const) const
{
    BoardItem* last = nullptr;
    list.forEachEnclosed(x1, y1, x2, y2, [&](BoardItem& item) {
        (this->*show)(item);
        last = &item;
    });
    return last;
}

BoardItem* ItemRenderer::highlightIn(ItemList& list, int16_t x1, int16_t y1, int16_t x2, int16_t y2) const
{
    return eachEnclosed(list, x1, y1, x2, y2, &ItemRenderer::highlight);
}

BoardItem* ItemRenderer::unhighlightIn(ItemList& list, int16_t x1, int16_t y1, int16_t x2, int16_t y2) const
{
    return eachEnclosed(list, x1, y1, x2, y2, &ItemRenderer::unhighlight);
}

ItemRenderer currentRenderer() { return ItemRenderer(currentView, visibleLayers); }

} // namespace views
