/*
 * Plots a loaded board through the board's layer-pass walk. A pass visitor prints each pass's line
 * and hands every item to plotItem. plotItem has the item describe its figure to a painter, which
 * turns each primitive into a page call in the item's colour.
 */
#include "plot/BoardPlot.h"

#include "board/Figure.h"
#include "board/ItemList.h"
#include "board/LayerPasses.h"
#include "plot/PlotPrimitives.h"
#include "views/Pen.h"

namespace plot {

using board::BoardItem;
using board::BoardPoint;
using board::FigureSink;
using board::ItemList;
using board::LayerPassVisitor;
using board::walkLayerPasses;
using views::Pen;

namespace {

// Renders an item's figure on the page.
class PagePainter final : public FigureSink {
public:
    PagePainter(const Pen& pen, const PlotView& view) : pen_(pen), view_(view) {}

    void thinLine(BoardPoint from, BoardPoint to) override
    {
        plotLine(pen_, view_, from.x, from.y, to.x, to.y);
    }
    void wideLine(BoardPoint from, BoardPoint to, int16_t width) override
    {
        plotTrace(pen_, view_, from.x, from.y, to.x, to.y, width);
    }
    void disc(BoardPoint centre, int16_t diameter, bool hole) override
    {
        // Holes take pen 0, the paper colour no layer uses, instead of the item's pen.
        plotDisc(hole ? Pen(0) : pen_, view_, centre.x, centre.y, 0, 360, diameter);
    }
    void circle(BoardPoint centre, int16_t radius) override
    {
        plotCircle(pen_, view_, centre.x, centre.y, radius);
    }

private:
    // Held by value; the view is held by reference and must outlive the painter.
    Pen pen_;
    const PlotView& view_;
};

} // namespace

// Layer 0 plots in colour 1 and layer 7 in colour 8.
int plotColour(const BoardItem& item) { return item.layer + 1; }

void plotItem(const BoardItem& item, const PlotView& view)
{
    PagePainter painter(Pen(plotColour(item)), view);
    item.figure(painter);
}

namespace {

// One pass per selected layer, with its line on the console; the walk hands each item to the pass
// of its own layer.
class PagePasses final : public LayerPassVisitor {
public:
    PagePasses(const PlotView& view, std::FILE* console) : view_(view), console_(console) {}

    void beginPass(int layer) override
    {
        std::fprintf(console_, "    Processing Layer %d.\n\r", layer);
    }
    // The layer argument is not needed: the item's colour comes from its own layer.
    void visit(const BoardItem& item, int) override { plotItem(item, view_); }

private:
    const PlotView& view_;
    std::FILE* console_;
};

} // namespace

void plotLayers(const ItemList& board, uint16_t layerMask, const PlotView& view, std::FILE* console)
{
    PagePasses passes(view, console);
    walkLayerPasses(board, layerMask, passes);
}

} // namespace plot
