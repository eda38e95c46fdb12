#pragma once
// The singly linked list of board items, newest first, that owns its items. The board is one list
// (`boardList`); every complex keeps its members in a list of its own.
#include "board/BoardItem.h"
#include "board/SpatialIndex.h"

#include <memory>

namespace board {

class BoardHistory;

// Hears of the items a box operation changes, one item at a time.
class ItemListWatcher {
public:
    virtual ~ItemListWatcher() = default;
    // Before the item moves, turns or leaves the list.
    virtual void changing(const BoardItem& item) = 0;
    // After the item moved or turned, or after a copy came into the list.
    virtual void changed(const BoardItem& item) = 0;
};

struct ItemNode {
    std::unique_ptr<BoardItem> item;
    std::unique_ptr<ItemNode> next;
};

class ItemList {
public:
    constexpr ItemList() = default;
    ~ItemList();
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;

    // Puts the item in front of all others and returns it.
    BoardItem* add(std::unique_ptr<BoardItem> item);

    // Unlinks the first node holding this very item. With deleteItem the item is deleted and null
    // comes back; without it the item is handed back to the caller. An item that is not in the
    // list leaves the list unchanged and comes back null.
    std::unique_ptr<BoardItem> remove(BoardItem* item, bool deleteItem);

    // The two changes of order that every other change of the list is made of: a node linked in
    // after `before` (at the front when `before` is null), and the node after `before` (the head
    // when null) unlinked and handed back. They record nothing: the undo history replays its
    // steps with them.
    void linkAfter(ItemNode* before, std::unique_ptr<ItemNode> node);
    std::unique_ptr<ItemNode> unlinkAfter(ItemNode* before);

    // MOVE of one item: the item (on this list, or a member of a complex on it) moves by
    // (dx, dy); the history, if any, keeps its state from before.
    void moveItem(BoardItem& item, int16_t dx, int16_t dy);

    // The item's figure changed in place (an item of this list, or a member of a complex on it):
    // the spatial index, if any, files it again. The list's own operations say so themselves.
    void changed(BoardItem& item);

    // A spatial index of the list's items (the board's, for the editor's views), kept in step
    // with every change of the list from now on; or none.
    void useIndex(bool on);
    SpatialIndex* index() const { return index_.get(); }

    // Counts the changes of order of every list without an index, and of the items reported
    // changed on such lists: an index compares it to know when its complexes' members may have
    // changed.
    static uint64_t unindexedChanges();

    // The undo history that records every change of this list made by the operations here (and
    // by the copies that items place on it), or none.
    void setHistory(BoardHistory* history) { history_ = history; }
    BoardHistory* history() const { return history_; }

    // Deletes the item wherever it lies: in this list or in the member list of one of its
    // complexes, at any depth; a complex left without members goes with it. False when the item
    // is nowhere in the list.
    bool removeNested(BoardItem* item);

    ItemNode* head() const { return head_.get(); }
    bool empty() const { return !head_; }

    // Operations on the items enclosed by a rectangle given by two opposite corners in any order.
    // Items change one at a time: a watcher, when given, hears of each item before it changes or
    // goes (changing) and after it changed or came (changed), so that the editor's screen erases
    // and redraws item by item as the list changes.
    template <class Body>
    void forEachEnclosed(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Body body);
    void deleteIn(int16_t x1, int16_t y1, int16_t x2, int16_t y2, ItemListWatcher* watcher = nullptr);
    // Each copy goes to the front of the board list; the last item copied comes back.
    BoardItem* copyIn(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t dx, int16_t dy,
                      ItemListWatcher* watcher = nullptr);
    BoardItem* moveIn(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t dx, int16_t dy,
                      ItemListWatcher* watcher = nullptr);
    void rotateIn(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t p, int16_t q,
                  ItemListWatcher* watcher = nullptr);

    // The enclosure test of the box operations: the item's layer is visible and both corners of
    // its box lie inside the rectangle, borders included.
    static bool encloses(BoardItem& item, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

private:
    // The node before `item`'s node and that node, or nulls when the item is not in the list.
    std::unique_ptr<ItemNode>* linkTo(const BoardItem* item, ItemNode*& before);
    // Takes out the node after `before` for good: the history keeps it, or it is freed.
    void discardAfter(ItemNode* before);
    void recordChange(BoardItem& item);
    void noteLinked(ItemNode* before, ItemNode& node);

    std::unique_ptr<ItemNode> head_;
    BoardHistory* history_ = nullptr;
    std::unique_ptr<SpatialIndex> index_;
};

// The board: the one top-level list, alive for the whole run and never destroyed.
extern ItemList& boardList;

// The items of the list, in list order, that the rectangle encloses. Copies the body puts in front
// of the list are not met.
template <class Body>
void ItemList::forEachEnclosed(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Body body)
{
    for (ItemNode* node = head_.get(); node;) {
        ItemNode* next = node->next.get();
        if (encloses(*node->item, x1, y1, x2, y2)) body(*node->item);
        node = next;
    }
}

} // namespace board
