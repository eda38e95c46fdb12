// Thousands of random commands on the board list, with undos and redos among them, against a
// model of the board: the model keeps the board as written (the saved file's text) and its items
// in order after every step, and moves along that line of states as undo and redo should. After
// every command, undo and redo the board must be what the model says, and the board list's spatial
// index must agree with the slow way of finding what meets an area.
#include "BoardFixture.h"
#include "IndexCheck.h"

#include "board/BoardHistory.h"
#include "board/ComplexItem.h"
#include "board/ConicItem.h"
#include "board/VectorItem.h"

#include <random>
#include <vector>

using board::BoardHistory;
using board::BoardItem;
using board::BoardStep;
using board::ComplexItem;
using board::ConicItem;
using board::ItemKind;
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
using board::currentTextAngle;
using board::visibleLayers;
using board::wrap16;
using boardfile::TextStream;
using boardfile::writeItems;

namespace {

// Snapshot of the board that the model compares the real board against.
struct State {
    // The name undo must return when leaving this state and redo must return when entering it; it
    // is empty for the starting state.
    std::string step;  // the name of the step that led here
    std::string text;
    // Item pointers rather than copies, so undo must bring back the very same objects in the same
    // order.
    std::vector<const BoardItem*> order;
};

State boardState()
{
    State state;
    TextStream out;
    writeItems(boardList, out);
    state.text = out.bytes();
    for (const ItemNode* node = boardList.head(); node; node = node->next.get()) state.order.push_back(node->item.get());
    return state;
}

using BoardHistoryRandom = BoardHistoryFixture;

class RandomCommands {
public:
    // State 0 is the board as the run starts, with no step name, so the first undo must return
    // null.
    explicit RandomCommands(unsigned seed) : random_(seed) { states_.push_back(boardState()); }

    void command();
    void check(int number) const;

private:
    // Uniform in 0 to n-1, so n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // 0 to 2999, within every area the block commands use when they pick the fixed area.
    int16_t coordinate() { return int16_t(below(3000)); }
    std::unique_ptr<BoardItem> randomItem(int depth);
    BoardItem* randomTopItem();
    BoardItem* randomMember();
    int enclosedCount(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool copyable);
    // A command's step ended: `kept` says whether it changed anything the history keeps.
    void stepEnded(bool kept, const char* name);

    std::mt19937 random_;
    std::vector<State> states_;  // the states a run of undos and redos can reach, oldest first
    std::size_t at_ = 0;         // the state the board should be in
};

std::unique_ptr<BoardItem> RandomCommands::randomItem(int depth)
{
    // currentLayer, and for text currentTextAngle, are set before the item is made.
    currentLayer = int16_t(below(8));
    const int16_t x = coordinate(), y = coordinate();
    // At depth above 1 the complex case (default) cannot be drawn. A top complex can therefore
    // hold a nested complex whose own members are all plain items.
    switch (below(depth > 1 ? 5 : 6)) {
    case 0: return std::make_unique<VectorItem>(x, y, coordinate(), coordinate());
    case 1: {
        auto trace = std::make_unique<TraceItem>(x, y, coordinate(), coordinate());
        trace->setWidth(int16_t(below(100)));
        return trace;
    }
    case 2: return std::make_unique<PinItem>(x, y, PinSize{int16_t(20 + below(80)), int16_t(20 + below(80)), int16_t(below(20))});
    case 3: {
        currentTextAngle = int16_t(below(9));
        // One in four texts has a null name; sizes run 10 to 100 in steps of 10.
        return std::make_unique<TextItem>(x, y, below(4) ? "IC7" : nullptr, int16_t(10 * (1 + below(10))));
    }
    case 4: return std::make_unique<ConicItem>(x, y, int16_t(below(200)));
    default: {
        auto complex = std::make_unique<ComplexItem>(x, y);
        if (below(2)) complex->setName("U3");
        // Zero to three members, each made one level deeper.
        for (int n = below(4); n > 0; --n) complex->addMember(randomItem(depth + 1));
        return complex;
    }
    }
}

// Picks uniformly among top-level items, or returns null on an empty board.
BoardItem* RandomCommands::randomTopItem()
{
    std::vector<BoardItem*> items;
    for (ItemNode* node = boardList.head(); node; node = node->next.get()) items.push_back(node->item.get());
    return items.empty() ? nullptr : items[std::size_t(below(int(items.size())))];
}

// Walks with a stack of member lists, so members at every depth are collected but top-level items
// are not. Returns null when no complex has members.
BoardItem* RandomCommands::randomMember()
{
    std::vector<BoardItem*> members;
    std::vector<ItemList*> lists;
    for (ItemNode* node = boardList.head(); node; node = node->next.get())
        if (node->item->isComplex()) lists.push_back(&static_cast<ComplexItem&>(*node->item).members());
    while (!lists.empty()) {
        ItemList* list = lists.back();
        lists.pop_back();
        for (ItemNode* node = list->head(); node; node = node->next.get()) {
            members.push_back(node->item.get());
            if (node->item->isComplex()) lists.push_back(&static_cast<ComplexItem&>(*node->item).members());
        }
    }
    return members.empty() ? nullptr : members[std::size_t(below(int(members.size())))];
}

// Complexes and conics make no copy of themselves.
bool copies(const BoardItem& item) { return item.kind() != ItemKind::complex && item.kind() != ItemKind::conic; }

// Counts top-level items inside the area; with copyable set, complexes and conics are skipped. The
// count predicts whether a block command changes anything, and so whether the history keeps a
// step.
int RandomCommands::enclosedCount(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool copyable)
{
    int n = 0;
    for (ItemNode* node = boardList.head(); node; node = node->next.get())
        if (ItemList::encloses(*node->item, x1, y1, x2, y2) && !(copyable && !copies(*node->item))) ++n;
    return n;
}

void RandomCommands::stepEnded(bool kept, const char* name)
{
    if (!kept) return;
    // A kept change discards every state after the current one, as a new change drops the redo
    // steps.
    states_.resize(at_ + 1);
    states_.push_back(boardState());
    states_.back().step = name;
    ++at_;
    // With defaultSteps N, the N+2nd state removes the oldest, leaving N+1 states with at_ = N, as
    // the history drops its oldest step.
    if (states_.size() > std::size_t(BoardHistory::defaultSteps) + 1) {
        states_.erase(states_.begin());
        --at_;
    }
}

void RandomCommands::command()
{
    // 18% undo, 8% redo, 3% layer toggle and the remaining 71% board changes, chosen by what % 10.
    const int what = below(100);
    if (what < 18) {  // undo
        const char* name = boardHistory.undo();
        // A name must come back exactly when the model has an earlier state.
        ASSERT_EQ(name != nullptr, at_ > 0);
        if (name) {
            EXPECT_EQ(name, states_[at_].step);
            --at_;
        }
        return;
    }
    if (what < 26) {  // redo
        const char* name = boardHistory.redo();
        // Redo must succeed exactly when a later state exists.
        ASSERT_EQ(name != nullptr, at_ + 1 < states_.size());
        if (name) {
            ++at_;
            EXPECT_EQ(name, states_[at_].step);
        }
        return;
    }
    if (what < 29) {  // a layer shown or hidden: no change of the board
        // Toggles one of eight visibility bits. The model expects the written board and the
        // history to stay the same.
        visibleLayers ^= uint16_t(1u << below(8));
        return;
    }
    int16_t x1 = coordinate(), y1 = coordinate(), x2 = coordinate(), y2 = coordinate();
    // One time in three the area is 0 to 3200, enclosing every freshly made coordinate.
    if (below(3) == 0) x1 = y1 = 0, x2 = y2 = 3200;
    // Each offset is (-2 to 2) × (0 to 399), so it can be zero; MOVE still counts a zero move as
    // kept.
    const int16_t dx = int16_t(below(5) - 2) * int16_t(below(400)), dy = int16_t(below(5) - 2) * int16_t(below(400));
    bool kept = false;
    const char* name = nullptr;
    {
        // Each case's BoardStep guard is destroyed when this block closes, before stepEnded
        // snapshots the board.
        switch (what % 10) {
        case 0: {
            name = "LOAD PCB";
            BoardStep step(boardHistory, name);
            const int n = 1 + below(5);
            for (int i = 0; i < n; ++i) boardList.add(randomItem(0));
            kept = true;
            break;
        }
        case 1: {
            name = "DELETE";
            BoardStep step(boardHistory, name);
            // Three times in four a top-level item, otherwise a member.
            if (BoardItem* item = below(4) ? randomTopItem() : randomMember()) {
                // A member is not on the board list itself: deleting it there changes nothing.
                for (ItemNode* node = boardList.head(); node; node = node->next.get())
                    if (node->item.get() == item) kept = true;
                boardList.remove(item, true);
            }
            break;
        }
        case 2: {
            name = "MOVE";
            BoardStep step(boardHistory, name);
            if (BoardItem* item = below(2) ? randomTopItem() : randomMember()) {
                boardList.moveItem(*item, dx, dy);
                kept = true;
            }
            break;
        }
        case 3: {
            name = "COPY";
            BoardStep step(boardHistory, name);
            BoardItem* item = randomTopItem();
            // Complexes and conics leave kept false, so no step is expected.
            if (item && copies(*item)) {
                item->copyBy(dx, dy);
                kept = true;
            }
            break;
        }
        case 4:
        case 5: {
            name = "BLOCK DELETE";
            // Counted before deleteIn, since afterwards the enclosed items are gone.
            kept = enclosedCount(x1, y1, x2, y2, false) > 0;
            BoardStep step(boardHistory, name);
            boardList.deleteIn(x1, y1, x2, y2);
            break;
        }
        case 6: {
            name = "BLOCK MOVE";
            // Counted before moving, since moved items may leave the area.
            kept = enclosedCount(x1, y1, x2, y2, false) > 0;
            BoardStep step(boardHistory, name);
            boardList.moveIn(x1, y1, x2, y2, dx, dy);
            break;
        }
        case 7: {
            name = "BLOCK COPY";
            // Only items that copy themselves can make the copy change the board.
            kept = enclosedCount(x1, y1, x2, y2, true) > 0;
            BoardStep step(boardHistory, name);
            boardList.copyIn(x1, y1, x2, y2, dx, dy);
            break;
        }
        case 8: {
            name = "BLOCK ROTATE";
            BoardStep step(boardHistory, name);
            for (int turns = 1 + below(3); turns > 0; --turns) {
                // Checked on every turn because each rotation changes which items lie inside; kept
                // stays true once any turn finds one.
                kept = kept || enclosedCount(x1, y1, x2, y2, false) > 0;
                // p and q come from the first corner alone: for (100, 0) they are -100 and 100.
                const int16_t p = wrap16(-y1 - x1), q = wrap16(x1 - y1);
                boardList.rotateIn(x1, y1, x2, y2, p, q);
            }
            break;
        }
        default: {
            name = below(2) ? "LINE" : "TRACE";
            BoardStep step(boardHistory, name);
            // Zero segments leave an empty step, which the history does not keep, so kept stays
            // false.
            for (int n = below(4); n > 0; --n) {
                currentLayer = int16_t(below(8));
                boardList.add(std::make_unique<TraceItem>(x1, y1, coordinate(), coordinate()));
                kept = true;
            }
            break;
        }
        }
    }
    stepEnded(kept, name);
}

void RandomCommands::check(int number) const
{
    const State state = boardState();
    ASSERT_EQ(state.text, states_[at_].text) << "after command " << number;
    ASSERT_EQ(state.order, states_[at_].order) << "after command " << number;
    // The history must hold one undo step per state before at_ and one redo step per state after
    // it.
    ASSERT_EQ(boardHistory.undoSteps(), at_);
    ASSERT_EQ(boardHistory.redoSteps(), states_.size() - 1 - at_);
    // Seeded by the command number, so the query areas change with each command yet repeat on
    // every run.
    std::mt19937 areas{unsigned(number)};
    indexcheck::expectIndexAgrees(boardList, areas);
}

TEST_F(BoardHistoryRandom, ThousandsOfCommandsUndoneAndRedoneFollowTheModel)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Each seed starts again from the program's start values, with the spatial index switched
        // on before any command.
        SetUp();
        boardList.useIndex(true);
        RandomCommands run(seed);
        for (int i = 0; i < 1500; ++i) {
            run.command();
            // ASSERT failures return only from command or check, so the loop has to stop itself.
            if (HasFatalFailure()) return;
            run.check(i);
            if (HasFatalFailure()) return;
        }
    }
}

} // namespace
