#include "plot/VectorPlot.h"

#include "board/BoardItem.h"
#include "board/Figure.h"
#include "board/LayerPasses.h"

namespace {

class InchFigures final : public FigureSink {
public:
    InchFigures(const VectorScale& scale, VectorSink& sink) : m_scale(scale), m_sink(sink) {}

    void thinLine(BoardPoint from, BoardPoint to) override { m_sink.stroke(inches(from), inches(to), 0.0); }
    void wideLine(BoardPoint from, BoardPoint to, int16_t width) override
    {
        const double w = double(width) * m_scale.widthScale / m_scale.D;
        m_sink.stroke(inches(from), inches(to), w > 0 ? w : 0.0);
    }
    void disc(BoardPoint centre, int16_t diameter, bool hole) override
    {
        const double d = double(diameter) * m_scale.radiusScale / m_scale.D;
        if (d > 0) m_sink.disc(inches(centre), d, hole);
    }
    void circle(BoardPoint centre, int16_t radius) override
    {
        if (radius > 0) m_sink.circle(inches(centre), double(radius) / m_scale.D);
    }

private:
    InchPoint inches(BoardPoint p) const { return m_scale.toInches(p.x, p.y); }

    const VectorScale& m_scale;
    VectorSink& m_sink;
};

// The items of one layer, complexes walked into, as the layer passes on paper walk them.
class VectorPass final : public LayerPassVisitor {
public:
    explicit VectorPass(InchFigures& figures) : m_figures(figures) {}
    void visit(const BoardItem& item, int) override { item.figure(m_figures); }

private:
    InchFigures& m_figures;
};

} // namespace

void plotVectorLayer(const ItemList& board, int layer, const VectorScale& scale, VectorSink& sink)
{
    InchFigures figures(scale, sink);
    VectorPass pass(figures);
    walkLayer(board, layer, pass);
}
