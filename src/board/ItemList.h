#pragma once
// The singly linked list of board items, newest first, that owns its items. The board is one list
// (`boardList`); every complex keeps its members in a list of its own.
#include "board/BoardItem.h"

#include <memory>

class BoardHistory;
class TextStream;

struct ItemNode {
    std::unique_ptr<BoardItem> item;
    std::unique_ptr<ItemNode> next;
};

class ItemList {
public:
    constexpr ItemList() = default;
    virtual ~ItemList();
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

    // The undo history that records every change of this list made by the operations here (and
    // by the copies that items place on it), or none.
    void setHistory(BoardHistory* history) { m_history = history; }
    BoardHistory* history() const { return m_history; }

    void writeAll(TextStream& out) const;
    void markAll();

    ItemNode* head() const { return m_head.get(); }
    bool empty() const { return !m_head; }

    // Operations on the items enclosed by a rectangle given by two opposite corners in any order.
    /* 0 */ virtual BoardItem* pickAt(int16_t x, int16_t y);
    /* 1 */ virtual BoardItem* highlightIn(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    /* 2 */ virtual BoardItem* unhighlightIn(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    /* 3 */ virtual void deleteIn(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    /* 4 */ virtual BoardItem* copyIn(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t dx, int16_t dy);
    /* 5 */ virtual BoardItem* moveIn(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t dx, int16_t dy);
    /* 6 */ virtual void rotateIn(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t p, int16_t q);

    // The enclosure test of the box operations: the item's layer is visible and both corners of
    // its box lie inside the rectangle, borders included.
    static bool encloses(BoardItem& item, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

private:
    // The node before `item`'s node and that node, or nulls when the item is not in the list.
    std::unique_ptr<ItemNode>* linkTo(const BoardItem* item, ItemNode*& before);
    // Takes out the node after `before` for good: the history keeps it, or it is freed.
    void discardAfter(ItemNode* before);
    void recordChange(BoardItem& item);

    std::unique_ptr<ItemNode> m_head;
    BoardHistory* m_history = nullptr;
};

// The board: the one top-level list, alive for the whole run and never destroyed.
extern ItemList& boardList;
