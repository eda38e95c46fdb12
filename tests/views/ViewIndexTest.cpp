// A view redrawn through the board list's spatial index shows exactly the pixels of a redraw that
// walks every item: on every kind of screen, at several scales and shapes of view (pixels that
// span more board units up than across, and the reverse), with fast drawing on and off, on boards
// crowded about the view's edges, whose bands and discs reach into the view from outside it.
#include "ViewFixture.h"

#include "board/ComplexItem.h"
#include "board/PinItem.h"
#include "board/SpatialIndex.h"
#include "board/TextItem.h"
#include "board/TraceItem.h"
#include "board/VectorItem.h"
#include "views/Redraw.h"

#include <algorithm>
#include <random>

using board::BoardPoint;
using board::ComplexItem;
using board::PinItem;
using board::PinSize;
using board::TextItem;
using board::TraceItem;
using board::VectorItem;
using board::boardList;
using board::currentLayer;
using board::currentTextAngle;
using views::ViewWindow;
using views::fastDrawing;
using views::redrawView;
using views::viewArea;

namespace viewtest {
namespace {

using ViewIndex = ViewFixture;

struct ViewShape {
    int16_t originX, originY, extentX, extentY;
};

// A board crowded over the view: discs and bands of every size piled on one another, so that
// most figures are hidden under others, and some reach in from outside (a few lines from far out
// in the plane, whose pixels in the view wrap).
void crowdedBoard(std::mt19937& random, const ViewWindow& view)
{
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    auto inView = [&](int margin) -> BoardPoint {
        return {int16_t(view.originX - margin + below(view.extentX + 2 * margin)),
                int16_t(view.originY - margin + below(view.extentY + 2 * margin))};
    };
    const int scale = std::max<int>(view.extentX, view.extentY);
    for (int i = 0; i < 1500; ++i) {
        currentLayer = int16_t(below(8));
        const BoardPoint a = inView(scale / 8);
        switch (below(4)) {
        case 0: {
            const auto outer = int16_t(scale / 200 + below(scale / 10 + 1));
            boardList.add(std::make_unique<PinItem>(a.x, a.y, PinSize{outer, outer, int16_t(below(outer))}));
            break;
        }
        case 1: {
            const BoardPoint b = inView(scale / 8);
            auto trace = std::make_unique<TraceItem>(a.x, a.y, b.x, b.y);
            trace->setWidth(int16_t(scale / 400 + below(scale / 20 + 1)));
            boardList.add(std::move(trace));
            break;
        }
        case 2: {
            BoardPoint b = inView(scale / 8);
            // Now and then to far out in the plane, where the view's 16-bit pixels wrap.
            if (below(10) == 0) b.x = int16_t(below(2) ? -32768 + below(3000) : 29700 + below(3000));
            boardList.add(std::make_unique<VectorItem>(a.x, a.y, b.x, b.y));
            break;
        }
        default: {
            auto complex = std::make_unique<ComplexItem>(a.x, a.y);
            for (int n = 1 + below(3); n > 0; --n) {
                currentLayer = int16_t(below(8));
                const BoardPoint m = inView(scale / 8);
                const auto outer = int16_t(scale / 100 + below(scale / 15 + 1));
                complex->addMember(std::make_unique<PinItem>(m.x, m.y, PinSize{outer, outer, int16_t(outer / 3)}));
            }
            boardList.add(std::move(complex));
            break;
        }
        }
    }
}

// A board of every kind of item, half of them anywhere and half with their points just outside
// (or just inside) one of the view's edges, by up to a few pixels and their own reach.
void randomBoard(std::mt19937& random, const ViewWindow& view)
{
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const toolkit::Panel& panel = *view.panel;
    const double ux = double(view.extentX) / view.pixelWidth, uy = double(view.extentY) / view.pixelHeight;
    const double left = view.originX, right = view.originX + (std::min<int>(panel.x2, gfx::getmaxx()) - panel.x1) * ux;
    const double top = view.originY + view.extentY;
    const double bottom = view.originY + (view.pixelHeight - (std::min<int>(panel.y2, gfx::getmaxy()) - panel.y1)) * uy;
    // A point for a figure reaching `reach` board units: anywhere, or near an edge.
    auto point = [&](int reach) -> BoardPoint {
        if (below(2)) return {int16_t(below(11000)), int16_t(below(8000))};
        const double across = left + below(1000) / 1000.0 * (right - left);
        const double up = bottom + below(1000) / 1000.0 * (top - bottom);
        const double byX = (below(80) - 60) / 10.0 * ux - below(reach + 1);  // mostly outside
        const double byY = (below(80) - 60) / 10.0 * uy - below(2 * reach + 1) * uy / ux;
        switch (below(4)) {
        case 0: return {int16_t(left + byX), int16_t(up)};
        case 1: return {int16_t(right - byX), int16_t(up)};
        case 2: return {int16_t(across), int16_t(bottom + byY)};
        default: return {int16_t(across), int16_t(top - byY)};
        }
    };
    for (int i = 0; i < 1500; ++i) {
        currentLayer = int16_t(below(8));
        switch (below(6)) {
        case 0: {
            const BoardPoint a = point(0);
            const BoardPoint b = below(2) ? point(0) : BoardPoint{a.x, int16_t(a.y + below(3))};
            boardList.add(std::make_unique<VectorItem>(a.x, a.y, b.x, b.y));
            break;
        }
        case 1: {
            const auto width = int16_t(below(250));
            const BoardPoint a = point(width / 2);
            auto trace = std::make_unique<TraceItem>(a.x, a.y, int16_t(a.x + below(5)), int16_t(a.y + below(5)));
            trace->setWidth(width);
            boardList.add(std::move(trace));
            break;
        }
        case 2: case 3: {
            const auto outer = int16_t(below(6) ? 20 + below(100) : 300 + below(700));
            const BoardPoint a = point(outer / 2);
            boardList.add(std::make_unique<PinItem>(a.x, a.y, PinSize{outer, outer, int16_t(below(outer))}));
            break;
        }
        case 4: {
            const BoardPoint a = point(100);
            currentTextAngle = int16_t(below(4));
            boardList.add(std::make_unique<TextItem>(a.x, a.y, "U7", int16_t(30 + below(200))));
            break;
        }
        default: {
            const BoardPoint a = point(40);
            auto complex = std::make_unique<ComplexItem>(a.x, a.y);
            for (int n = 1 + below(3); n > 0; --n) {
                currentLayer = int16_t(below(8));
                const BoardPoint m = point(40);
                complex->addMember(std::make_unique<PinItem>(m.x, m.y, PinSize{80, 80, 30}));
            }
            boardList.add(std::move(complex));
            break;
        }
        }
    }
}

const ViewShape shapes[] = {
    {4000, 4000, 4000, 4000},  // the start view
    {5500, 3500, 1000, 1000},  // the deepest zoom
    {2000, 1000, 600, 2400},   // tall board units per pixel
    {7000, 6000, 3000, 500},   // wide ones
    {-300, -200, 11500, 8500}, // the whole board
    {9000, 200, 300, 300},
};

TEST_F(ViewIndex, RedrawShowsThePixelsOfTheWholeWalk)
{
    for (pc::Adapter adapter : {pc::Adapter::vga, pc::Adapter::ega, pc::Adapter::cga, pc::Adapter::herc}) {
        SCOPED_TRACE(pc::adapterName(adapter));
        TearDown();
        startScreen(adapter);
        ViewWindow& view = *openFirstView();
        std::mt19937 random(11);
        std::size_t fewest = 1u << 30;
        for (const ViewShape& shape : shapes) {
            view.originX = shape.originX, view.originY = shape.originY;
            view.extentX = shape.extentX, view.extentY = shape.extentY;
            boardList.useIndex(false);
            while (boardList.head()) boardList.remove(boardList.head()->item.get(), true);
            randomBoard(random, view);
            for (int16_t fast : {0, 1}) {
                SCOPED_TRACE(testing::Message() << "view at " << shape.originX << "," << shape.originY << " over "
                                                << shape.extentX << " x " << shape.extentY << ", fast " << fast);
                fastDrawing = fast;
                boardList.useIndex(false);
                redrawView(view);
                const std::vector<uint8_t> walked = screen();
                boardList.useIndex(true);
                redrawView(view);
                EXPECT_EQ(screen(), walked);
                std::vector<const board::IndexEntry*> shown;
                ASSERT_TRUE(boardList.index()->query(*viewArea(view), shown));
                fewest = std::min(fewest, shown.size());
            }
        }
        fastDrawing = 0;
        boardList.useIndex(false);
        EXPECT_LT(fewest, 1000u) << "the small views leave many items out";
    }
}

// Drawn from the top down, leaving out the figures hidden under others, a redraw shows exactly the
// pixels of the redraw in painting order: on every screen and view shape, fast drawing on and off,
// on boards spread out and crowded, with and without the spatial index, the pointer in the view.
TEST_F(ViewIndex, TopDownRedrawShowsThePixelsOfThePaintingOrder)
{
    for (pc::Adapter adapter : {pc::Adapter::vga, pc::Adapter::ega, pc::Adapter::cga, pc::Adapter::herc}) {
        SCOPED_TRACE(pc::adapterName(adapter));
        TearDown();
        startScreen(adapter);
        ViewWindow& view = *openFirstView();
        const toolkit::Panel& panel = *view.panel;
        toolkit::setPointerPosition((panel.x1 + panel.x2) / 2, (panel.y1 + std::min<int>(panel.y2, gfx::getmaxy())) / 2);
        toolkit::showCursor();
        std::mt19937 random(23);
        for (const ViewShape& shape : shapes) {
            view.originX = shape.originX, view.originY = shape.originY;
            view.extentX = shape.extentX, view.extentY = shape.extentY;
            for (bool crowded : {false, true}) {
                boardList.useIndex(false);
                while (boardList.head()) boardList.remove(boardList.head()->item.get(), true);
                if (crowded)
                    crowdedBoard(random, view);
                else
                    randomBoard(random, view);
                for (int mode = 0; mode < 4; ++mode) {
                    const auto fast = int16_t(mode & 1);
                    const bool indexed = mode >= 2;
                    SCOPED_TRACE(testing::Message() << "view at " << shape.originX << "," << shape.originY << " over "
                                                    << shape.extentX << " x " << shape.extentY << ", fast " << fast
                                                    << (indexed ? ", indexed" : "") << (crowded ? ", crowded" : ""));
                    fastDrawing = fast;
                    boardList.useIndex(indexed);
                    views::topDownRedraw = 0;
                    redrawView(view);
                    const std::vector<uint8_t> inOrder = screen();
                    views::topDownRedraw = 1;
                    redrawView(view);
                    const std::vector<uint8_t> topDown = screen();
                    ASSERT_EQ(topDown.size(), inOrder.size());
                    std::size_t differing = 0;
                    for (std::size_t i = 0; i < topDown.size(); ++i) differing += topDown[i] != inOrder[i];
                    EXPECT_EQ(differing, 0u) << "pixels differ";
                }
            }
        }
        fastDrawing = 0;
        boardList.useIndex(false);
        toolkit::hideCursor();
    }
}

} // namespace
} // namespace viewtest
