// The board's undo history on the board list itself: every kind of change a command makes, taken
// back and made again, compared with the board as written (the saved file's text) and with the
// very item objects in list order; the bounds, the memory it holds, and what it does when memory
// runs out.
#include "BoardFixture.h"
#include "IndexCheck.h"

#include "board/BoardHistory.h"
#include "board/ComplexItem.h"
#include "board/ConicItem.h"
#include "board/VectorItem.h"

#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

using board::BoardArea;
using board::BoardHistory;
using board::BoardItem;
using board::BoardStep;
using board::ComplexItem;
using board::ConicItem;
using board::ItemList;
using board::ItemNode;
using board::LayerPassVisitor;
using board::PinItem;
using board::PinSize;
using board::TextItem;
using board::TraceItem;
using board::VectorItem;
using board::boardHistory;
using board::boardList;
using board::defaultPin;
using board::walkLayerPasses;
using boardfile::TextStream;
using boardfile::writeItems;

namespace {

// Failing allocations on demand: while `failingAllocations` is set, every allocation of at least
// `failFrom` bytes throws, as on a machine whose memory has run out for such requests.
bool failingAllocations = false;
std::size_t failFrom = 0;

} // namespace

// The replacements pair malloc with free; the compiler cannot see that they are one family.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    if (failingAllocations && size >= failFrom) throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

class BoardHistoryTest : public BoardHistoryFixture {
protected:
    void TearDown() override
    {
        failingAllocations = false;
        BoardHistoryFixture::TearDown();
    }

    static std::string board()
    {
        TextStream out;
        writeItems(boardList, out);
        return out.bytes();
    }
    static std::vector<const BoardItem*> order(const ItemList& list = boardList)
    {
        std::vector<const BoardItem*> items;
        for (const ItemNode* node = list.head(); node; node = node->next.get()) items.push_back(node->item.get());
        return items;
    }
    // A step around `change`.
    static void step(const char* name, const std::function<void()>& change)
    {
        BoardStep guard(boardHistory, name);
        change();
    }
};

// A board of every kind, with a named complex of two members (one a nested complex) in the middle.
void drawBoard()
{
    boardList.add(std::make_unique<VectorItem>(100, 100, 300, 100));
    auto complex = std::make_unique<ComplexItem>(500, 500);
    complex->setName("U1");
    complex->addMember(std::make_unique<PinItem>(500, 500, PinSize{60, 60, 30}));
    auto inner = std::make_unique<ComplexItem>(600, 600);
    inner->addMember(std::make_unique<VectorItem>(600, 600, 700, 650));
    complex->addMember(std::move(inner));
    boardList.add(std::move(complex));
    auto trace = std::make_unique<TraceItem>(200, 800, 900, 800);
    trace->setWidth(25);
    boardList.add(std::move(trace));
    boardList.add(std::make_unique<ConicItem>(400, 400, 50));
    auto text = std::make_unique<TextItem>(1000, 1000, "R12", 50);
    text->angle = 5;  // kept as read: a turn makes it 2, from which no turn back gives 5
    boardList.add(std::move(text));
    boardList.add(std::make_unique<PinItem>(1500, 1500, PinSize{80, 70, 40}));
}

ComplexItem& theComplex()
{
    for (ItemNode* node = boardList.head(); node; node = node->next.get())
        if (node->item->isComplex()) return static_cast<ComplexItem&>(*node->item);
    throw std::logic_error("no complex on the board");
}

// Each command's kind of change: the board comes back as written and as the same objects in the
// same order, and redo gives the board after the change again.
TEST_F(BoardHistoryTest, EveryKindOfChangeIsTakenBackAndMadeAgain)
{
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"LINE", [] {
             for (int i = 0; i < 3; ++i) boardList.add(std::make_unique<VectorItem>(i, i, 50 + i, 50));
         }},
        {"DELETE", [] { boardList.remove(boardList.head()->next->next->item.get(), true); }},
        {"DELETE last", [] {
             ItemNode* node = boardList.head();
             while (node->next) node = node->next.get();
             boardList.remove(node->item.get(), true);
         }},
        {"MOVE", [] { boardList.moveItem(*boardList.head()->next->item, 250, -40); }},
        {"MOVE member", [] {
             ItemNode* inner = theComplex().members().head();  // the nested complex, added last
             boardList.moveItem(*static_cast<ComplexItem&>(*inner->item).members().head()->item, 7, 9);
         }},
        {"COPY", [] { boardList.head()->next->item->copyBy(10, 10); }},
        {"BLOCK DELETE", [] { boardList.deleteIn(0, 0, 1200, 1200); }},
        {"BLOCK MOVE", [] { boardList.moveIn(0, 0, 2000, 2000, -300, 1234); }},
        {"BLOCK COPY", [] { boardList.copyIn(0, 0, 2000, 2000, 5, 5); }},
        {"BLOCK ROTATE", [] {
             boardList.rotateIn(0, 0, 2000, 2000, -2000, 0);
             boardList.rotateIn(-3000, -3000, 3000, 3000, 100, 100);
         }},
        {"CLEAR PCB", [] { boardList.deleteIn(0, 0, 11000, 8000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        drawBoard();  // outside any step: nothing to undo
        const std::string before = board();
        const auto beforeOrder = order();
        const auto beforeMembers = order(theComplex().members());
        step(c.name, c.change);
        const std::string after = board();
        const auto afterOrder = order();
        ASSERT_NE(after, before);

        EXPECT_STREQ(boardHistory.undo(), c.name);
        EXPECT_EQ(board(), before);
        EXPECT_EQ(order(), beforeOrder);
        EXPECT_EQ(order(theComplex().members()), beforeMembers);
        EXPECT_EQ(boardHistory.undo(), nullptr);

        EXPECT_STREQ(boardHistory.redo(), c.name);
        EXPECT_EQ(board(), after);
        EXPECT_EQ(order(), afterOrder);
        EXPECT_EQ(boardHistory.redo(), nullptr);
        // And back once more: a step can go to and fro any number of times.
        boardHistory.undo();
        EXPECT_EQ(board(), before);
    }
}

// Items a step deleted are kept alive by the history, and freed when their step is dropped.
struct Tracked : VectorItem {
    using VectorItem::VectorItem;
    static inline int alive = 0;
    explicit Tracked(int x) : VectorItem(int16_t(x), 0, int16_t(x), 10) { ++alive; }
    ~Tracked() override { --alive; }
};

TEST_F(BoardHistoryTest, DeletedItemsLiveUntilTheirStepIsDropped)
{
    for (int i = 0; i < 5; ++i) boardList.add(std::make_unique<Tracked>(100 * i));
    step("BLOCK DELETE", [] { boardList.deleteIn(0, 0, 250, 50); });  // three of them
    EXPECT_EQ(boardSize(), 2);
    EXPECT_EQ(Tracked::alive, 5);
    boardHistory.setLimits(0, BoardHistory::defaultBytes);
    EXPECT_EQ(Tracked::alive, 2);
    EXPECT_EQ(boardHistory.undo(), nullptr);
    boardList.deleteIn(0, 0, 1000, 50);
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(BoardHistoryTest, ANewChangeDropsTheRedoStepsAndAnEmptyStepDoesNot)
{
    step("PIN", [] { boardList.add(std::make_unique<PinItem>(10, 10, defaultPin)); });
    step("TRACE", [] { boardList.add(std::make_unique<TraceItem>(0, 0, 10, 10)); });
    EXPECT_STREQ(boardHistory.undo(), "TRACE");
    step("LINE", [] {});  // a chain ended before its first segment
    EXPECT_EQ(boardHistory.redoSteps(), 1u);
    step("BLOCK MOVE", [] { boardList.moveIn(-100, -100, 100, 100, 1, 1); });
    EXPECT_EQ(boardHistory.redoSteps(), 0u);
    EXPECT_STREQ(boardHistory.undo(), "BLOCK MOVE");
    EXPECT_STREQ(boardHistory.undo(), "PIN");
    EXPECT_EQ(boardHistory.undo(), nullptr);
    EXPECT_TRUE(boardList.empty());
}

TEST_F(BoardHistoryTest, AChangeOutsideEveryStepForgetsTheHistory)
{
    step("PIN", [] { boardList.add(std::make_unique<PinItem>(10, 10, defaultPin)); });
    boardList.add(std::make_unique<PinItem>(20, 20, defaultPin));
    EXPECT_EQ(boardHistory.undoSteps(), 0u);
    // So does an item taken out into the caller's hands, even inside a step.
    step("PIN", [] { boardList.add(std::make_unique<PinItem>(30, 30, defaultPin)); });
    step("MOVE", [] {
        boardList.moveItem(*boardList.head()->item, 5, 5);
        boardList.remove(boardList.head()->item.get(), false);
    });
    EXPECT_EQ(boardHistory.undo(), nullptr);
    EXPECT_EQ(boardSize(), 2);
}

TEST_F(BoardHistoryTest, TheOldestStepsGoFirstToKeepWithinTheBounds)
{
    boardHistory.setLimits(3, BoardHistory::defaultBytes);
    for (int i = 0; i < 5; ++i) step("PIN", [i] { boardList.add(std::make_unique<PinItem>(int16_t(i), 0, defaultPin)); });
    EXPECT_EQ(boardHistory.undoSteps(), 3u);
    while (boardHistory.undo()) {}
    EXPECT_EQ(boardSize(), 2);

    // By memory: a step of many items pushes out the older ones; one larger than the whole
    // allowance is not kept at all, yet the change is made.
    boardHistory.reset();
    boardHistory.setLimits(100, 64 * 1024);
    step("LINE", [] { boardList.add(std::make_unique<VectorItem>(1, 1, 2, 2)); });
    step("BLOCK COPY", [] { for (int i = 0; i < 200; ++i) boardList.add(std::make_unique<VectorItem>(1, 1, 2, 2)); });
    EXPECT_EQ(boardHistory.undoSteps(), 2u);
    EXPECT_LE(boardHistory.bytesHeld(), 64u * 1024);
    step("LOAD PCB", [] { for (int i = 0; i < 1500; ++i) boardList.add(std::make_unique<VectorItem>(1, 1, 2, 2)); });
    EXPECT_EQ(boardHistory.undoSteps(), 1u);
    step("LOAD PCB", [] { for (int i = 0; i < 2000; ++i) boardList.add(std::make_unique<VectorItem>(1, 1, 2, 2)); });
    EXPECT_EQ(boardHistory.undoSteps(), 0u);
    EXPECT_EQ(boardHistory.bytesHeld(), 0u);
    EXPECT_EQ(boardSize(), 2 + 1 + 200 + 1500 + 2000);
}

// Memory runs out for the history's records and clones: the change is made all the same and the
// history is empty; with memory back, the next step is recorded again.
TEST_F(BoardHistoryTest, NoMemoryForTheHistoryNeverStopsAChange)
{
    drawBoard();
    step("PIN", [] { boardList.add(std::make_unique<PinItem>(10, 10, defaultPin)); });
    for (int i = 0; i < 40; ++i) boardList.add(std::make_unique<VectorItem>(3000, 3000, 3100, 3100));
    boardHistory.clear();
    step("PIN", [] { boardList.add(std::make_unique<PinItem>(10, 10, defaultPin)); });
    ASSERT_EQ(boardHistory.undoSteps(), 1u);

    // The records' room is the largest request: 16 records and more.
    failFrom = 16 * 40;
    failingAllocations = true;
    step("BLOCK MOVE", [] { boardList.moveIn(2900, 2900, 3200, 3200, 100, 0); });
    step("BLOCK DELETE", [] { boardList.deleteIn(2900, 2900, 3300, 3300); });
    failingAllocations = false;
    EXPECT_EQ(boardHistory.undoSteps(), 0u);
    EXPECT_EQ(boardSize(), 6 + 1 + 1);  // the 40 vectors moved and then deleted

    step("PIN", [] { boardList.add(std::make_unique<PinItem>(10, 10, defaultPin)); });
    EXPECT_STREQ(boardHistory.undo(), "PIN");
}

// The spatial index under the same failing allocations (in this file for its replacement of
// operator new): a change of the list goes through whole while the index cannot grow; the index
// then answers "not known" (the walk visits every item) and is built again once memory is back.
TEST_F(BoardHistoryTest, NoMemoryForTheSpatialIndexNeverStopsAChange)
{
    boardList.useIndex(true);
    struct NoIndexAfter {
        ~NoIndexAfter() { boardList.useIndex(false); }
    } noIndexAfter;
    std::mt19937 random(9);
    for (int i = 0; i < 10; ++i) boardList.add(std::make_unique<VectorItem>(int16_t(i * 100), 0, int16_t(i * 100), 50));
    indexcheck::expectIndexAgrees(boardList, random);

    // The index's waiting items are the largest request.
    failFrom = 4096;
    failingAllocations = true;
    step("LINE", [] {
        for (int i = 0; i < 300; ++i) boardList.add(std::make_unique<VectorItem>(int16_t(i), 500, int16_t(i), 600));
    });
    step("BLOCK MOVE", [] { boardList.moveIn(0, 0, 400, 700, 7, 7); });
    std::vector<const board::IndexEntry*> found;
    EXPECT_FALSE(boardList.index()->query({-32768, -32768, 32767, 32767}, found));
    struct Count final : LayerPassVisitor {
        int visits = 0;
        void visit(const BoardItem&, int) override { ++visits; }
    } count;
    walkLayerPasses(boardList, 0xFFFF, count, BoardArea{0, 0, 1, 1});
    EXPECT_EQ(count.visits, 310) << "every item, without an index to tell which";
    failingAllocations = false;
    EXPECT_EQ(boardSize(), 310);

    indexcheck::expectIndexAgrees(boardList, random, 20);
    EXPECT_EQ(boardList.index()->size(), 310u);
}

} // namespace
