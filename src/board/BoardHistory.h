#pragma once
// The undo history of the board: what each step of the editor's commands changed, recorded by the
// item list as the changes happen, so that a whole step can be taken back and made again.
//
// A step holds three kinds of record, in the order the changes were made: a node linked into a
// list after a given node, a node unlinked from after a given node, and an item about to change
// (with a clone of its state from before). Undo replays a step's records backwards, redo forwards;
// a link is taken back by unlinking after the same node and the reverse, and a change by exchanging
// the item's fields with the kept clone. So the board comes back item for item and node for node,
// in the same order, with the very same item objects, and complexes with their members.
//
// Nodes and items a step took off the board are held by the step until it is dropped; the items
// on the board are never copied but for the clones of changed items. The history is bounded by a
// number of steps and by an estimate of the memory it holds, dropping its oldest steps first; it
// never makes a change fail: when memory runs out and no older step is left to drop, it forgets
// everything and records nothing more of the step under way.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace board {

class BoardItem;
class ItemList;
struct ItemNode;

class BoardHistory {
public:
    static constexpr int defaultSteps = 100;
    static constexpr std::size_t defaultBytes = std::size_t(256) << 20;

    BoardHistory();
    ~BoardHistory();
    BoardHistory(const BoardHistory&) = delete;
    BoardHistory& operator=(const BoardHistory&) = delete;

    // Steps. Every change of a list that records into this history between openStep and closeStep
    // belongs to the step named `name` (a command's name, such as "BLOCK MOVE", kept as given:
    // a text that lives for the whole run). Opening a step closes one still open. A step that
    // changed nothing is not kept; the first change of a step drops the steps that could have
    // been redone.
    void openStep(const char* name);
    void closeStep();
    bool stepOpen() const { return open_; }

    // Recording, called by the item list (`changing`: an item of the list or a member of a
    // complex on it is about to change; taking the change back tells that list). A change made while no step is open cannot be taken
    // back and makes the history forget everything. `unlinked` hands the node back when it is not
    // kept (the list then frees it), and null when the history holds it.
    void linked(ItemList& list, ItemNode* before, ItemNode* node) noexcept;
    std::unique_ptr<ItemNode> unlinked(ItemList& list, ItemNode* before, std::unique_ptr<ItemNode> node) noexcept;
    void changing(ItemList& list, BoardItem& item) noexcept;
    // A change that no record can take back: the history forgets every step, and the step under
    // way records nothing more.
    void forget() noexcept;

    // Takes the last done step back, or makes the last undone one again. The step's name comes
    // back, or null when there is none to take (or a step is open).
    const char* undo();
    const char* redo();
    std::size_t undoSteps() const { return done_; }
    std::size_t redoSteps() const { return steps_.size() - done_; }

    // The bounds: at most `steps` kept steps and an estimate of at most `bytes` held; the oldest
    // steps are dropped to keep within both.
    void setLimits(int steps, std::size_t bytes);
    std::size_t bytesHeld() const { return bytes_; }

    // Drops every step; a step under way records nothing more until it is closed.
    void clear() noexcept;

    // Back to the start: no steps, no step open, the default bounds.
    void reset() noexcept;

private:
    struct Record;
    struct Step {
        const char* name = nullptr;
        std::vector<Record> records;
        std::size_t bytes = 0;
    };

    bool recording() noexcept;
    template <class Make>
    bool record(std::size_t cost, Make make) noexcept;
    bool dropOldest() noexcept;
    void dropRedoSteps() noexcept;
    void loseStep() noexcept;
    static void apply(Record& record, bool forward);

    std::deque<Step> steps_;  // oldest first; the first done_ are done, the rest undone
    std::size_t done_ = 0;
    Step current_;
    bool open_ = false;
    bool lost_ = false;  // the step under way could not be recorded whole
    std::size_t bytes_ = 0;
    std::size_t maxSteps_ = defaultSteps;
    std::size_t maxBytes_ = defaultBytes;
};

// The editor's history of `boardList`: alive for the whole run and never destroyed, like the board.
extern BoardHistory& boardHistory;

// A step from its start to the end of the scope.
class BoardStep {
public:
    BoardStep(BoardHistory& history, const char* name) : history_(history) { history.openStep(name); }
    ~BoardStep() { history_.closeStep(); }
    BoardStep(const BoardStep&) = delete;
    BoardStep& operator=(const BoardStep&) = delete;

private:
    BoardHistory& history_;
};

} // namespace board
