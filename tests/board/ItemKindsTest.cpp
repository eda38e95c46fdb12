/*
 * Tests the simple item kinds (vector, trace, pin and conic) on the shared board state the fixture
 * sets up. It covers the layer and colour a new item takes, layers outside the usual range, copies
 * sent to the board list, and the trace width. It also covers quarter turns, boxes, written blocks
 * and the figure calls each kind makes on a drawing sink.
 */
#include "BoardFixture.h"

#include "board/ConicItem.h"
#include "board/Figure.h"
#include "board/VectorItem.h"

using board::BoardItem;
using board::BoardPoint;
using board::ConicItem;
using board::FigureSink;
using board::PinItem;
using board::PinSize;
using board::TraceItem;
using board::VectorItem;
using board::boardList;
using board::currentLayer;
using board::defaultPin;
using board::defaultTraceWidth;
using board::strayLayerColour;
using boardfile::TextStream;
using boardfile::writeItem;

namespace {

using ItemKinds = BoardFixture;

TEST_F(ItemKinds, NewItemTakesTheCurrentLayerAndItsColour)
{
    VectorItem fresh(0, 0, 1, 1);
    // With the state the fixture sets, a new item is on layer 3 with colour 9; it reads both when
    // built.
    EXPECT_EQ(fresh.layer, 3);
    EXPECT_EQ(fresh.colour, 9);

    currentLayer = 7;
    TraceItem later(0, 0, 1, 1);
    EXPECT_EQ(later.layer, 7);
    EXPECT_EQ(later.colour, 13);
}

// Layers 0 to 7 get the colours listed. Any other layer, below or above, is kept as given but
// coloured strayLayerColour, and is written back unchanged.
TEST_F(ItemKinds, SetLayerKeepsStrayLayersWithADefinedColour)
{
    VectorItem item(0, 0, 1, 1);
    const struct { int16_t layer, colour; } cases[] = {
        {0, 3}, {5, 11}, {7, 13}, {8, strayLayerColour}, {-1, strayLayerColour}, {300, strayLayerColour}};
    for (auto c : cases) {
        item.setLayer(c.layer);
        EXPECT_EQ(item.layer, c.layer);
        EXPECT_EQ(item.colour, c.colour) << "layer " << c.layer;
    }
    item.setLayer(12);
    EXPECT_EQ(written(item), "vector { \n LEVEL 12\nposition 0 0 1 1\n}\n");
}

TEST_F(ItemKinds, CopyKeepsTheSourceLayerAndGoesToTheBoard)
{
    currentLayer = 5;
    TraceItem source(10, 20, 30, 40);
    source.setWidth(30);
    currentLayer = 2;
    defaultTraceWidth = 7;
    // The copy keeps the source's layer 5 and width 30, not the current layer 2 or the default
    // width 7. It is offset by (100, -5): 10 to 110, 20 to 15, 30 to 130, 40 to 35.
    source.copyBy(100, -5);

    // Copying must leave the current layer as it was.
    EXPECT_EQ(currentLayer, 2);
    ASSERT_EQ(boardSize(), 1);
    auto* copy = dynamic_cast<TraceItem*>(boardList.head()->item.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->layer, 5);
    EXPECT_EQ(copy->width, 30);
    EXPECT_EQ(copy->x1, 110);
    EXPECT_EQ(copy->y1, 15);
    EXPECT_EQ(copy->x2, 130);
    EXPECT_EQ(copy->y2, 35);
}

TEST_F(ItemKinds, TraceWidthIsFixedAtConstruction)
{
    defaultTraceWidth = 30;
    TraceItem trace(0, 0, 10, 0);
    defaultTraceWidth = 12;
    // The default width is read once, when the trace is built.
    EXPECT_EQ(trace.width, 30);
}

TEST_F(ItemKinds, QuarterTurnsAboutACentre)
{
    VectorItem v(10, 0, 0, 0);
    // A quarter turn about the origin takes (10, 0) to (0, 10); four turns bring it back.
    v.rotateQuarter(0, 0);
    EXPECT_EQ(v.x1, 0);
    EXPECT_EQ(v.y1, 10);
    for (int i = 0; i < 3; ++i) v.rotateQuarter(0, 0);
    EXPECT_EQ(v.x1, 10);
    EXPECT_EQ(v.y1, 0);

    // About the centre (100, 50): p = -(cx + cy), q = cx - cy; (110, 50) turns to (100, 60).
    const int16_t cx = 100, cy = 50;
    PinItem pin(110, 50, defaultPin);
    pin.rotateQuarter(static_cast<int16_t>(-(cx + cy)), cx - cy);
    EXPECT_EQ(pin.x, 100);
    EXPECT_EQ(pin.y, 60);
    // defaultPin's outer size is 60 in both directions, as its written block shows, so it still
    // reads 60 after the turn.
    EXPECT_EQ(pin.outerX, 60);
}

TEST_F(ItemKinds, BoxesOfEachKind)
{
    VectorItem v(100, 200, 50, 80);
    EXPECT_EQ(v.minCorner(), (BoardPoint{50, 80}));
    EXPECT_EQ(v.maxCorner(), (BoardPoint{100, 200}));

    TraceItem t(0, 0, 100, 0);
    t.setWidth(40);  // the width does not widen the box
    EXPECT_EQ(t.minCorner(), (BoardPoint{0, 0}));
    EXPECT_EQ(t.maxCorner(), (BoardPoint{100, 0}));

    PinItem p(500, 400, defaultPin);
    // The pin's box reaches 60 to each side of its centre: 500 ± 60 and 400 ± 60.
    EXPECT_EQ(p.minCorner(), (BoardPoint{440, 340}));
    EXPECT_EQ(p.maxCorner(), (BoardPoint{560, 460}));
    EXPECT_EQ(p.inner, 30);

    ConicItem c(100, 100, 25);
    // A conic's box is its centre ± its radius of 25.
    EXPECT_EQ(c.minCorner(), (BoardPoint{75, 75}));
    EXPECT_EQ(c.maxCorner(), (BoardPoint{125, 125}));
}

TEST_F(ItemKinds, WrittenBlocks)
{
    TraceItem trace(-5, 0, 10, 20);
    // A trace block adds a width line, here the default 12.
    EXPECT_EQ(written(trace), "trace { \n LEVEL 3\nposition -5 0 10 20\nwidth 12\n}\n");

    PinItem pin(1500, 1500, defaultPin);
    // A pin's position line holds its centre, its two outer sizes and its inner size.
    EXPECT_EQ(written(pin), "pin { \n LEVEL 3\nposition 1500 1500 60 60 30\n}\n");

    ConicItem conic(100, 200, 30);
    conic.moveBy(10, -5);
    EXPECT_EQ(written(conic), "conic { \n LEVEL 3\nposition 110 195 30\n}\n");

    TextStream out;
    writeItem(VectorItem(1, 2, 3, 4), out);
    // Written straight to a TextStream, lines end in \r\n rather than the \n of the fixture's
    // text.
    EXPECT_EQ(out.bytes(), "vector { \r\n LEVEL 3\r\nposition 1 2 3 4\r\n}\r\n");
}

// Logs each figure call as a short text ended by ';', so a test can compare the whole sequence at
// once.
struct RecordingSink : FigureSink {
    std::string log;
    void thinLine(BoardPoint a, BoardPoint b) override { add("thin", a, b, 0); }
    void wideLine(BoardPoint a, BoardPoint b, int16_t w) override { add("wide", a, b, w); }
    void disc(BoardPoint c, int16_t d, bool hole) override
    {
        log += (hole ? "hole " : "disc ") + std::to_string(c.x) + "," + std::to_string(c.y) + " "
            + std::to_string(d) + ";";
    }
    void circle(BoardPoint c, int16_t r) override
    {
        log += "circle " + std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(r) + ";";
    }
    void add(const char* kind, BoardPoint a, BoardPoint b, int w)
    {
        log += std::string(kind) + " " + std::to_string(a.x) + "," + std::to_string(a.y) + "-"
            + std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(w) + ";";
    }
};

TEST_F(ItemKinds, FiguresDescribeWhatIsDrawn)
{
    const struct {
        std::unique_ptr<BoardItem> item;
        const char* figure;
    } cases[] = {
        {std::make_unique<VectorItem>(1, 2, 3, 4), "thin 1,2-3,4 0;"},
        {std::make_unique<TraceItem>(1, 2, 3, 4), "wide 1,2-3,4 12;"},
        {std::make_unique<PinItem>(10, 20, PinSize{60, 70, 30}), "disc 10,20 60;hole 10,20 30;"},
        {std::make_unique<ConicItem>(5, 6, 7), "circle 5,6 7;"},
    };
    for (const auto& c : cases) {
        RecordingSink sink;
        // A pin draws a disc of its first size (60, not 70), then a hole of its inner size 30. A
        // trace's line carries the default width 12.
        c.item->figure(sink);
        EXPECT_EQ(sink.log, c.figure);
    }
}

} // namespace
