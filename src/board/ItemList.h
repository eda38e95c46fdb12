#pragma once
// The singly linked list of board items, newest first, that owns its items. The board is one list
// (`boardList`); every complex keeps its members in a list of its own.
#include "board/BoardItem.h"

#include <memory>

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

    // Deletes the item wherever it lies: in this list or in the member list of one of its
    // complexes, at any depth; a complex left without members goes with it. False when the item
    // is nowhere in the list.
    bool removeNested(BoardItem* item);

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
    std::unique_ptr<ItemNode> m_head;
};

// The board: the one top-level list, alive for the whole run and never destroyed.
extern ItemList& boardList;
