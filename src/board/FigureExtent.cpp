#include "board/FigureExtent.h"

#include "board/ComplexItem.h"
#include "board/Figure.h"

#include <algorithm>
#include <cstdlib>

namespace board {

namespace {

// Gathers the points of figures and the half-widths around them.
class ExtentSink final : public FigureSink {
public:
    explicit ExtentSink(FigureExtent& extent) : extent_(extent) {}

    void thinLine(BoardPoint from, BoardPoint to) override { point(from, 0), point(to, 0); }
    void wideLine(BoardPoint from, BoardPoint to, int16_t width) override
    {
        point(from, width), point(to, width);
    }
    void disc(BoardPoint centre, int16_t diameter, bool) override { point(centre, diameter); }
    void circle(BoardPoint centre, int16_t radius) override
    {
        // The circle's box, as four points on its outline (the radius may be of either sign).
        const int32_t r = std::abs(int32_t{radius});
        point({clamp16(centre.x - r), clamp16(centre.y - r)}, 0);
        point({clamp16(centre.x + r), clamp16(centre.y + r)}, 0);
    }

    // Every figure of the item, and of a complex's members at any depth.
    void add(const BoardItem& item)
    {
        if (item.isComplex()) {
            for (const ItemNode* node = static_cast<const ComplexItem&>(item).members().head(); node;
                 node = node->next.get())
                add(*node->item);
        } else {
            item.figure(*this);
        }
    }

private:
    static int16_t clamp16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); }

    // A point of the figure with a band or disc `size` across about it.
    void point(BoardPoint p, int16_t size)
    {
        const auto reach = static_cast<uint16_t>((std::abs(int32_t{size}) + 1) / 2);
        if (extent_.empty) {
            extent_ = {false, p.x, p.y, p.x, p.y, reach};
            return;
        }
        extent_.x1 = std::min(extent_.x1, p.x), extent_.y1 = std::min(extent_.y1, p.y);
        extent_.x2 = std::max(extent_.x2, p.x), extent_.y2 = std::max(extent_.y2, p.y);
        extent_.reach = std::max(extent_.reach, reach);
    }

    FigureExtent& extent_;
};

} // namespace

FigureExtent figureExtent(const BoardItem& item)
{
    FigureExtent extent;
    ExtentSink sink(extent);
    sink.add(item);
    return extent;
}

} // namespace board
