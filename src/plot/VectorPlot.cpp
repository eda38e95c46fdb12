/*
 * Turns one board layer into vector figures measured in inches: walkLayer hands each item to
 * VectorPass, the item draws itself into InchFigures, and InchFigures rescales every point and
 * size before passing it on to the VectorSink.
 */
#include "plot/VectorPlot.h"

#include "board/BoardItem.h"
#include "board/Figure.h"
#include "board/LayerPasses.h"

namespace plot {

using board::BoardItem;
using board::BoardPoint;
using board::FigureSink;
using board::ItemList;
using board::LayerPassVisitor;
using board::walkLayer;

namespace {

class InchFigures final : public FigureSink {
public:
    InchFigures(const VectorScale& scale, VectorSink& sink) : scale_(scale), sink_(sink) {}

    void thinLine(BoardPoint from, BoardPoint to) override { sink_.stroke(inches(from), inches(to), 0.0); }
    void wideLine(BoardPoint from, BoardPoint to, int16_t width) override
    {
        // For example, width 20 with widthScale 1.5 and D 1000 gives a 0.03-inch stroke; a zero or
        // negative result becomes a thin line.
        const double w = double(width) * scale_.widthScale / scale_.D;
        sink_.stroke(inches(from), inches(to), w > 0 ? w : 0.0);
    }
    void disc(BoardPoint centre, int16_t diameter, bool hole) override
    {
        const double d = double(diameter) * scale_.radiusScale / scale_.D;
        if (d > 0) sink_.disc(inches(centre), d, hole);
    }
    void circle(BoardPoint centre, int16_t radius) override
    {
        // Radii are divided by D but take no radius scale, unlike disc diameters.
        if (radius > 0) sink_.circle(inches(centre), double(radius) / scale_.D);
    }

private:
    InchPoint inches(BoardPoint p) const { return scale_.toInches(p.x, p.y); }

    const VectorScale& scale_;
    VectorSink& sink_;
};

// The items of one layer, complexes walked into, as the layer passes on paper walk them.
class VectorPass final : public LayerPassVisitor {
public:
    explicit VectorPass(InchFigures& figures) : figures_(figures) {}
    // The second argument is not used; the item alone decides which figures it draws.
    void visit(const BoardItem& item, int) override { item.figure(figures_); }

private:
    InchFigures& figures_;
};

} // namespace

void plotVectorLayer(const ItemList& board, int layer, const VectorScale& scale, VectorSink& sink)
{
    InchFigures figures(scale, sink);
    VectorPass pass(figures);
    walkLayer(board, layer, pass);
}

} // namespace plot
