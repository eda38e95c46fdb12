// The board list's spatial index: what an item's figure covers, and the index's answers against
// the slow way after every kind of change (items anywhere in the 16-bit plane, complexes whose
// members change, long runs of items put back between two others, which uses up the room between
// the order numbers).
#include "BoardFixture.h"
#include "IndexCheck.h"

#include "board/ComplexItem.h"
#include "board/ConicItem.h"
#include "board/FigureExtent.h"
#include "board/VectorItem.h"

#include <random>
#include <vector>

using board::BoardItem;
using board::BoardStep;
using board::ComplexItem;
using board::ConicItem;
using board::FigureExtent;
using board::ItemList;
using board::ItemNode;
using board::PinItem;
using board::PinSize;
using board::TextItem;
using board::TraceItem;
using board::VectorItem;
using board::boardHistory;
using board::boardList;
using board::currentLayer;
using board::figureExtent;
using board::wrap16;

namespace {

class SpatialIndexTest : public BoardHistoryFixture {
protected:
    void SetUp() override
    {
        BoardHistoryFixture::SetUp();
        boardList.useIndex(true);
    }
};

TEST(FigureExtent, BoxOfThePointsAndHalfTheWidestBandOrDisc)
{
    auto trace = std::make_unique<TraceItem>(100, 300, -20, 40);
    trace->setWidth(25);
    auto complex = std::make_unique<ComplexItem>(0, 0);
    complex->addMember(std::make_unique<VectorItem>(5, 6, 7, 8));
    auto nested = std::make_unique<ComplexItem>(0, 0);
    nested->addMember(std::make_unique<PinItem>(-500, 900, PinSize{80, 10, 90}));
    complex->addMember(std::move(nested));
    struct Case {
        const char* name;
        std::unique_ptr<BoardItem> item;
        FigureExtent extent;
    };
    Case cases[] = {
        {"vector", std::make_unique<VectorItem>(10, -5, -30, 7), {false, -30, -5, 10, 7, 0}},
        {"trace, odd width rounded up", std::move(trace), {false, -20, 40, 100, 300, 13}},
        {"pin, the wider of disc and hole", std::make_unique<PinItem>(1, 2, PinSize{60, 99, 70}), {false, 1, 2, 1, 2, 35}},
        {"conic, its circle's box", std::make_unique<ConicItem>(100, 100, -50), {false, 50, 50, 150, 150, 0}},
        {"conic at the plane's edge", std::make_unique<ConicItem>(32700, -32700, 200), {false, 32500, -32768, 32767, -32500, 0}},
        {"text without text", std::make_unique<TextItem>(5, 5, nullptr, 60), {}},
        {"complex: its members at any depth", std::move(complex), {false, -500, 6, 7, 900, 45}},
        {"empty complex", std::make_unique<ComplexItem>(3, 3), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FigureExtent e = figureExtent(*c.item);
        EXPECT_EQ(e.empty, c.extent.empty);
        if (e.empty) continue;
        EXPECT_EQ(e.x1, c.extent.x1);
        EXPECT_EQ(e.y1, c.extent.y1);
        EXPECT_EQ(e.x2, c.extent.x2);
        EXPECT_EQ(e.y2, c.extent.y2);
        EXPECT_EQ(e.reach, c.extent.reach);
    }
    // A text covers its strokes, widened by half the stroke width.
    const TextItem text(1000, 2000, "IC7", 60);
    const FigureExtent e = figureExtent(text);
    ASSERT_FALSE(e.empty);
    EXPECT_GE(e.x1, 1000);
    EXPECT_GE(e.y1, 2000);
    EXPECT_LE(e.x2, 1000 + 3 * 60);
    EXPECT_LE(e.y2, 2000 + 60);
    EXPECT_GT(e.x2, 1000 + 2 * 60);
    EXPECT_GT(e.reach, 0);
}

// Random items anywhere in the plane (long ones across it too) and every change the list knows,
// undone and redone; members of complexes added, moved and deleted under the index's feet.
TEST_F(SpatialIndexTest, AnswersAsTheSlowWayAfterEveryChange)
{
    std::mt19937 random(7);
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    auto coordinate = [&] { return int16_t(below(4) ? below(3000) : below(65536) - 32768); };
    auto item = [&](auto& self, int depth) -> std::unique_ptr<BoardItem> {
        currentLayer = int16_t(below(9) - (below(20) ? 0 : 5));  // now and then a stray layer
        const int16_t x = coordinate(), y = coordinate();
        switch (below(depth ? 5 : 6)) {
        case 0: return std::make_unique<VectorItem>(x, y, coordinate(), coordinate());
        case 1: {
            auto trace = std::make_unique<TraceItem>(x, y, int16_t(x + below(600)), int16_t(y - below(600)));
            trace->setWidth(int16_t(below(300) - 20));
            return trace;
        }
        case 2: return std::make_unique<PinItem>(x, y, PinSize{int16_t(below(900)), 60, int16_t(below(50))});
        case 3: return std::make_unique<TextItem>(x, y, "U12", int16_t(10 * (1 + below(30))));
        case 4: return std::make_unique<ConicItem>(x, y, int16_t(below(3000)));
        default: {
            auto complex = std::make_unique<ComplexItem>(x, y);
            for (int n = below(5); n > 0; --n) complex->addMember(self(self, depth + 1));
            return complex;
        }
        }
    };
    auto topItems = [] {
        std::vector<BoardItem*> items;
        for (ItemNode* node = boardList.head(); node; node = node->next.get()) items.push_back(node->item.get());
        return items;
    };
    auto complexes = [&] {
        std::vector<ComplexItem*> found;
        for (BoardItem* top : topItems())
            if (top->isComplex()) found.push_back(static_cast<ComplexItem*>(top));
        return found;
    };
    for (int i = 0; i < 40; ++i) boardList.add(item(item, 0));

    for (int command = 0; command < 1500; ++command) {
        SCOPED_TRACE(command);
        const int16_t x1 = coordinate(), y1 = coordinate();
        const int16_t x2 = int16_t(x1 + below(2000)), y2 = int16_t(y1 + below(2000));
        const int16_t dx = int16_t(below(400) - 200), dy = int16_t(below(400) - 200);
        const std::vector<BoardItem*> items = topItems();
        BoardItem* some = items.empty() ? nullptr : items[std::size_t(below(int(items.size())))];
        {
            BoardStep step(boardHistory, "CHANGE");
            switch (below(14)) {
            case 0: case 1: boardList.add(item(item, 0)); break;
            case 2: if (some) boardList.remove(some, true); break;
            case 3: if (some) boardList.moveItem(*some, dx, dy); break;
            case 4: if (some) some->copyBy(dx, dy); break;
            case 5: boardList.moveIn(x1, y1, x2, y2, dx, dy); break;
            case 6: boardList.rotateIn(x1, y1, x2, y2, wrap16(-y1 - x1), wrap16(x1 - y1)); break;
            case 7: boardList.copyIn(x1, y1, x2, y2, dx, dy); break;
            case 8: if (below(4) == 0) boardList.deleteIn(x1, y1, x2, y2); break;
            case 9: {  // a member moves, or goes (its complex with it when it was the last)
                const std::vector<ComplexItem*> found = complexes();
                if (found.empty()) break;
                ComplexItem& complex = *found[std::size_t(below(int(found.size())))];
                if (ItemNode* member = complex.members().head()) {
                    if (below(2)) boardList.moveItem(*member->item, dx, dy);
                    else boardList.removeNested(member->item.get());
                }
                break;
            }
            case 10: {  // a member added straight to a complex's own list, as the reader does
                const std::vector<ComplexItem*> found = complexes();
                if (!found.empty()) found[std::size_t(below(int(found.size())))]->addMember(item(item, 1));
                break;
            }
            case 11: boardHistory.closeStep(), boardHistory.undo(); break;
            case 12: boardHistory.closeStep(), boardHistory.redo(); break;
            default: if (some) boardList.remove(some, false); break;  // handed away
            }
        }
        indexcheck::expectIndexAgrees(boardList, random);
        if (HasFatalFailure()) return;
        ASSERT_EQ(boardList.index()->size(), topItems().size());
    }
}

// Undoing the deletion of a long run of items that followed one kept item links every one of
// them back right after that item: the room between the order numbers runs out many times over.
TEST_F(SpatialIndexTest, LongRunsPutBackBetweenTwoItemsKeepTheirOrder)
{
    std::mt19937 random(3);
    boardList.add(std::make_unique<VectorItem>(9000, 9000, 9001, 9001));  // the last item
    for (int i = 0; i < 300; ++i) boardList.add(std::make_unique<VectorItem>(int16_t(i * 3), 10, int16_t(i * 3), 20));
    boardList.add(std::make_unique<VectorItem>(-5000, 0, -5000, 1));  // the kept item before the run
    for (int round = 0; round < 3; ++round) {
        {
            BoardStep step(boardHistory, "BLOCK DELETE");
            boardList.deleteIn(0, 0, 1000, 100);
        }
        ASSERT_EQ(boardSize(), 2);
        boardHistory.undo();
        ASSERT_EQ(boardSize(), 302);
        std::vector<const BoardItem*> found;
        ASSERT_TRUE(indexcheck::indexed(boardList, {-32768, -32768, 32767, 32767}, found));
        ASSERT_EQ(found, indexcheck::meeting(boardList, {-32768, -32768, 32767, 32767}));
        indexcheck::expectIndexAgrees(boardList, random, 20);
        boardHistory.redo();
        indexcheck::expectIndexAgrees(boardList, random, 5);
        boardHistory.undo();
    }
}

// An index started on a list that already holds items, and on a list of its own.
TEST_F(SpatialIndexTest, StartsOnAListThatHoldsItems)
{
    std::mt19937 random(5);
    ItemList list;
    for (int i = 0; i < 200; ++i) {
        currentLayer = int16_t(i % 8);
        list.add(std::make_unique<PinItem>(int16_t(i * 13 % 3000), int16_t(i * 29 % 3000), PinSize{60, 60, 30}));
    }
    list.useIndex(true);
    ASSERT_EQ(list.index()->size(), 200u);
    indexcheck::expectIndexAgrees(list, random, 30);
    list.moveIn(0, 0, 1500, 1500, 40, -40);
    list.remove(list.head()->item.get(), true);
    indexcheck::expectIndexAgrees(list, random, 30);
}

} // namespace
