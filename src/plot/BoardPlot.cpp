#include "plot/BoardPlot.h"

#include "board/ComplexItem.h"
#include "board/Figure.h"
#include "board/ItemList.h"
#include "plot/PlotPrimitives.h"
#include "views/Pen.h"

namespace {

// Renders an item's figure on the page.
class PagePainter final : public FigureSink {
public:
    PagePainter(const Pen& pen, const PlotView& view) : m_pen(pen), m_view(view) {}

    void thinLine(BoardPoint from, BoardPoint to) override
    {
        plotLine(m_pen, m_view, from.x, from.y, to.x, to.y);
    }
    void wideLine(BoardPoint from, BoardPoint to, int16_t width) override
    {
        plotTrace(m_pen, m_view, from.x, from.y, to.x, to.y, width);
    }
    void disc(BoardPoint centre, int16_t diameter, bool hole) override
    {
        plotDisc(hole ? Pen(0) : m_pen, m_view, centre.x, centre.y, 0, 360, diameter);
    }
    void circle(BoardPoint centre, int16_t radius) override
    {
        plotCircle(m_pen, m_view, centre.x, centre.y, radius);
    }

private:
    Pen m_pen;
    const PlotView& m_view;
};

} // namespace

int plotColour(const BoardItem& item) { return item.layer + 1; }

void plotItem(BoardItem& item, const PlotView& view)
{
    if (item.isComplex()) {
        for (ItemNode* node = static_cast<ComplexItem&>(item).members().head(); node; node = node->next.get())
            plotItem(*node->item, view);
        return;
    }
    if (!layerSelected(item.layer)) return;
    PagePainter painter(Pen(plotColour(item)), view);
    item.figure(painter);
}

void plotLayers(ItemList& board, uint16_t layerMask, const PlotView& view, std::FILE* console)
{
    for (int layer = 7; layer >= 0; --layer) {
        if (!(layerMask & (1u << layer))) continue;
        plotMask = static_cast<uint16_t>(1u << layer);
        std::fprintf(console, "    Processing Layer %d.\n\r", layer);
        for (ItemNode* node = board.head(); node; node = node->next.get()) plotItem(*node->item, view);
    }
}
