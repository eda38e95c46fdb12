#include "views/ItemRenderer.h"

#include "board/ComplexItem.h"
#include "board/Figure.h"
#include "board/LayerPasses.h"
#include "board/Layers.h"
#include "board/PinItem.h"
#include "board/TraceItem.h"
#include "platform/graphics/Graphics.h"
#include "toolkit/Cursor.h"
#include "views/BoardDrawing.h"
#include "views/ViewColours.h"
#include "views/ViewWindow.h"

#include <new>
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

// One figure of an item, kept to be drawn later in its item's colour.
struct Stroke {
    enum class Kind : uint8_t { thinLine, wideLine, disc } kind;
    bool hole;
    int16_t colour;
    int16_t size;  // a wide line's width, a disc's diameter
    BoardPoint from, to;
};

// The figures of a redraw in painting order: the items in their layer passes, each complex's
// members in their own passes where the complex comes (as ItemRenderer::draw opens it), each
// item's figures as it describes them.
class PaintingOrder final : public LayerPassVisitor, private FigureSink {
public:
    PaintingOrder(uint16_t layerMask, const std::optional<BoardArea>& area, std::vector<Stroke>& strokes)
        : layerMask_(layerMask), area_(area), strokes_(strokes)
    {
    }

    void walk(const ItemList& list)
    {
        if (area_)
            walkLayerPasses(list, layerMask_, *this, *area_);
        else
            walkLayerPasses(list, layerMask_, *this);
    }

private:
    void visit(const BoardItem& item, int) override
    {
        switch (item.kind()) {
        case ItemKind::complex: walk(static_cast<const ComplexItem&>(item).members()); return;
        case ItemKind::conic: return;
        default:
            if (!layerInMask(layerMask_, item.layer)) return;
            colour_ = item.colour;
            item.figure(*this);
            return;
        }
    }
    void thinLine(BoardPoint from, BoardPoint to) override
    {
        strokes_.push_back({Stroke::Kind::thinLine, false, colour_, 0, from, to});
    }
    void wideLine(BoardPoint from, BoardPoint to, int16_t width) override
    {
        strokes_.push_back({Stroke::Kind::wideLine, false, colour_, width, from, to});
    }
    void disc(BoardPoint centre, int16_t diameter, bool hole) override
    {
        strokes_.push_back({Stroke::Kind::disc, hole, colour_, diameter, centre, centre});
    }

    uint16_t layerMask_;
    const std::optional<BoardArea>& area_;
    std::vector<Stroke>& strokes_;
    int16_t colour_ = 0;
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
    thread_local std::vector<Stroke> strokes;
    strokes.clear();
    try {
        PaintingOrder(layerMask_, area, strokes).walk(list);
    } catch (const std::bad_alloc&) {
        // No room to hold the figures: drawn in painting order instead, which needs none.
        strokes = std::vector<Stroke>();
        return false;
    }
    const TopDownDrawing topDown;
    if (!topDown.active()) return false;
    for (auto s = strokes.rbegin(); s != strokes.rend(); ++s) {
        ViewPainter painter(Pen(s->colour), view_);
        switch (s->kind) {
        case Stroke::Kind::thinLine: painter.thinLine(s->from, s->to); break;
        case Stroke::Kind::wideLine: painter.wideLine(s->from, s->to, s->size); break;
        case Stroke::Kind::disc: painter.disc(s->from, s->size, s->hole); break;
        }
    }
    return true;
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
