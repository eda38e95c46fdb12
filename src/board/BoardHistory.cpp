#include "board/BoardHistory.h"

#include "board/BoardItem.h"
#include "board/ComplexItem.h"
#include "board/ConicItem.h"
#include "board/ItemList.h"
#include "board/PinItem.h"
#include "board/TextItem.h"
#include "board/TraceItem.h"
#include "board/VectorItem.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <new>
#include <utility>

namespace board {

// A linked record stands for a run of `count` nodes linked one after another at the same place
// (the front of the board list, where every new item goes): a LOAD PCB or BLOCK COPY of any size
// is one record. While the run is off its list its nodes are held as a chain through their own
// links, the first one linked on top.
struct BoardHistory::Record {
    enum class Kind : uint8_t { linked, unlinked, changed };
    Kind kind = Kind::changed;
    ItemList* list = nullptr;      // the list; linked, unlinked: and the node the change was after
    ItemNode* before = nullptr;
    ItemNode* node = nullptr;      // unlinked: the node itself
    std::size_t count = 1;         // linked: the nodes in the run
    BoardItem* item = nullptr;     // changed: the item on the board
    std::unique_ptr<ItemNode> held;        // the nodes while they are off their list
    std::unique_ptr<BoardItem> otherState;  // changed: the state the item does not have now

    Record() = default;
    Record(Record&&) noexcept = default;
    Record& operator=(Record&&) = delete;
    ~Record()
    {
        // Node by node: a long held chain never recurses through its links.
        while (held) {
            std::unique_ptr<ItemNode> next = std::move(held->next);
            held = std::move(next);
        }
    }
};

namespace {

// An estimate of the memory an item holds, members and lettering included.
std::size_t itemBytes(const BoardItem& item)
{
    switch (item.kind()) {
    case ItemKind::vector: return sizeof(VectorItem);
    case ItemKind::trace: return sizeof(TraceItem);
    case ItemKind::conic: return sizeof(ConicItem);
    case ItemKind::pin: return sizeof(PinItem);
    case ItemKind::text: {
        const char* text = static_cast<const TextItem&>(item).text();
        return sizeof(TextItem) + (text ? sizeof(std::string) + std::strlen(text) + 1 : 0);
    }
    case ItemKind::complex: {
        const auto& complex = static_cast<const ComplexItem&>(item);
        std::size_t bytes = sizeof(ComplexItem) + sizeof(ItemList);
        if (const char* name = complex.name()) bytes += sizeof(std::string) + std::strlen(name) + 1;
        for (const ItemNode* node = complex.members().head(); node; node = node->next.get())
            bytes += sizeof(ItemNode) + itemBytes(*node->item);
        return bytes;
    }
    }
    return sizeof(BoardItem);
}

// The history's storage: never destroyed, so that no static destructor frees items (erasing them
// on the screen) after the screen has gone at the end of the run.
union HistoryStorage {
    BoardHistory history;
    HistoryStorage() : history() {}
    ~HistoryStorage() {}
};

HistoryStorage historyStorage;

} // namespace

BoardHistory& boardHistory = historyStorage.history;

BoardHistory::BoardHistory() = default;
BoardHistory::~BoardHistory() = default;

void BoardHistory::openStep(const char* name)
{
    closeStep();
    current_ = Step{};
    current_.name = name;
    open_ = true;
    lost_ = false;
}

void BoardHistory::closeStep()
{
    if (!open_) return;
    open_ = false;
    if (lost_ || current_.records.empty()) {
        bytes_ -= current_.bytes;
        current_ = Step{};
        return;
    }
    for (;;) {
        try {
            steps_.push_back(std::move(current_));
            break;
        } catch (const std::bad_alloc&) {
            if (!dropOldest()) {
                loseStep();
                current_ = Step{};
                return;
            }
        }
    }
    current_ = Step{};
    ++done_;
    while (done_ > maxSteps_) dropOldest();
}

bool BoardHistory::recording() noexcept
{
    if (!open_) {
        // A change outside every step: the steps kept no longer lead to the board as it is.
        if (!steps_.empty()) clear();
        return false;
    }
    if (lost_) return false;
    // The first change of a step: what could have been redone no longer can.
    dropRedoSteps();
    return true;
}

template <class Make>
bool BoardHistory::record(std::size_t cost, Make make) noexcept
{
    std::vector<Record>& records = current_.records;
    for (;;) {
        try {
            if (records.size() == records.capacity()) records.reserve(std::max<std::size_t>(16, records.size() * 2));
            records.push_back(make());  // no allocation left to fail: the room is there
            break;
        } catch (const std::bad_alloc&) {
            if (!dropOldest()) {
                loseStep();
                return false;
            }
        }
    }
    cost += sizeof(Record);
    current_.bytes += cost;
    bytes_ += cost;
    while (bytes_ > maxBytes_) {
        if (!dropOldest()) {
            // The step under way alone is more than the history may hold.
            loseStep();
            return false;
        }
    }
    return true;
}

void BoardHistory::linked(ItemList& list, ItemNode* before, ItemNode* node) noexcept
{
    if (!recording()) return;
    const std::size_t cost = sizeof(ItemNode) + itemBytes(*node->item);
    // The next node of a run at the same place: one more in the run's count.
    std::vector<Record>& records = current_.records;
    if (!records.empty()) {
        Record& last = records.back();
        if (last.kind == Record::Kind::linked && last.list == &list && last.before == before && !before) {
            ++last.count;
            current_.bytes += cost;
            bytes_ += cost;
            while (bytes_ > maxBytes_)
                if (!dropOldest()) {
                    loseStep();
                    return;
                }
            return;
        }
    }
    record(cost, [&] {
        Record r;
        r.kind = Record::Kind::linked;
        r.list = &list, r.before = before;
        return r;
    });
}

std::unique_ptr<ItemNode> BoardHistory::unlinked(ItemList& list, ItemNode* before, std::unique_ptr<ItemNode> node) noexcept
{
    if (!recording()) return node;
    // Once the record holds the node, a step lost for want of room frees it with the record.
    record(sizeof(ItemNode) + itemBytes(*node->item), [&] {
        Record r;
        r.kind = Record::Kind::unlinked;
        r.list = &list, r.before = before, r.node = node.get();
        r.held = std::move(node);
        return r;
    });
    return node;
}

void BoardHistory::changing(ItemList& list, BoardItem& item) noexcept
{
    if (!recording()) return;
    record(itemBytes(item), [&] {
        Record r;
        r.kind = Record::Kind::changed;
        r.list = &list, r.item = &item;
        r.otherState = item.clone();
        return r;
    });
}

void BoardHistory::forget() noexcept
{
    if (open_) loseStep();
    else clear();
}

void BoardHistory::apply(Record& record, bool forward)
{
    if (record.kind == Record::Kind::changed) {
        record.item->swapState(*record.otherState);
        record.list->changed(*record.item);
        return;
    }
    // Linked nodes are on their list after the step and off it before; an unlinked one the reverse.
    const bool onList = (record.kind == Record::Kind::linked) == forward;
    if (onList) {
        // The first node linked is on top of the chain and goes back first.
        for (std::size_t i = 0; i < record.count; ++i) {
            std::unique_ptr<ItemNode> node = std::move(record.held);
            record.held = std::move(node->next);
            record.list->linkAfter(record.before, std::move(node));
        }
    } else {
        // The last node linked lies next to `before`: it comes off first, and ends at the bottom.
        for (std::size_t i = 0; i < record.count; ++i) {
            std::unique_ptr<ItemNode> node = record.list->unlinkAfter(record.before);
            assert(record.kind == Record::Kind::linked || node.get() == record.node);
            node->next = std::move(record.held);
            record.held = std::move(node);
        }
    }
}

const char* BoardHistory::undo()
{
    if (open_ || done_ == 0) return nullptr;
    Step& step = steps_[--done_];
    for (auto r = step.records.rbegin(); r != step.records.rend(); ++r) apply(*r, false);
    return step.name;
}

const char* BoardHistory::redo()
{
    if (open_ || done_ == steps_.size()) return nullptr;
    Step& step = steps_[done_++];
    for (Record& r : step.records) apply(r, true);
    return step.name;
}

void BoardHistory::setLimits(int steps, std::size_t bytes)
{
    maxSteps_ = std::size_t(std::max(steps, 0));
    maxBytes_ = bytes;
    while (done_ > maxSteps_ || bytes_ > maxBytes_)
        if (!dropOldest()) break;
}

bool BoardHistory::dropOldest() noexcept
{
    if (done_ == 0) return false;
    bytes_ -= steps_.front().bytes;
    steps_.pop_front();
    --done_;
    return true;
}

void BoardHistory::dropRedoSteps() noexcept
{
    while (steps_.size() > done_) {
        bytes_ -= steps_.back().bytes;
        steps_.pop_back();
    }
}

void BoardHistory::loseStep() noexcept
{
    clear();
}

void BoardHistory::clear() noexcept
{
    steps_.clear();
    done_ = 0;
    current_.records.clear();
    current_.bytes = 0;
    bytes_ = 0;
    if (open_) lost_ = true;
}

void BoardHistory::reset() noexcept
{
    clear();
    open_ = false;
    lost_ = false;
    current_ = Step{};
    maxSteps_ = defaultSteps;
    maxBytes_ = defaultBytes;
}

} // namespace board
