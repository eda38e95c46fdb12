#pragma once
// The spatial index of an item list (the board's): every item at the top of the list filed under
// what its figure covers, so that a view's redraw meets only the items that can reach the view,
// in list order, instead of walking the whole board.
//
// Items that come into the list wait unmeasured until the next query, which files them all at
// once (a load of a large board measures its items in one go, growing each cell once).
//
// The plane of 16-bit coordinates is covered by grids of square cells, 256 units across at the
// finest and twice as wide at each coarser grid; an item is filed once, in the finest grid whose
// cells are wider than its box, under the cell of its box's lower-left corner (so its box lies
// within that cell and the next ones up and to the right). A query looks at the cells of each grid
// that such boxes can reach from the area, tests each item's box and sorts what it found back into
// list order by the order numbers the index keeps for the list's nodes. Beside each item's box it
// keeps its layer and kind, measured with the box, so that a walk over the items found reads
// only the index until it draws an item.
//
// The list tells the index of every change of its order (ItemList::linkAfter and unlinkAfter) and
// of every item whose figure changed (ItemList::changed). A complex is filed under what its members
// cover; as its members change through lists and calls that the index does not hear of, the boxes of
// complexes are worked out again before a query whenever any list without an index has changed or a
// member has been reported changed.
//
// The index never makes a change of the list fail: when memory runs out it forgets every item
// (keeping the room it had) and queries answer "not known" (the caller walks the whole list)
// until it could be built again.
#include "board/FigureExtent.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace board {

class BoardItem;
class ItemList;

// The part of the board a renderer shows. A figure meets it when the box of the figure's points,
// widened across by widenX times the figure's reach and up and down by widenY times it, overlaps
// the area (borders included).
struct BoardArea {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double widenX = 1, widenY = 1;
};

// What the index keeps of an item, beside it: a query hands these out, so that a walk can sort an
// item into its pass and a renderer can tell whether it may show without reading the item.
struct IndexEntry {
    int64_t order;  // the node's place in the list: smaller is nearer the head
    BoardItem* item;
    int16_t x1, y1, x2, y2;  // the box of the figure's points
    uint16_t reach;          // as FigureExtent's
    int8_t layer;            // the item's layer when that is 0 to 7, otherwise -1
    bool complex;
    uint32_t slot;  // the number the item keeps while filed

    FigureExtent extent() const { return {false, x1, y1, x2, y2, reach}; }
};

class SpatialIndex {
public:
    explicit SpatialIndex(const ItemList& list);
    ~SpatialIndex();
    SpatialIndex(const SpatialIndex&) = delete;
    SpatialIndex& operator=(const SpatialIndex&) = delete;

    // The item has come into the list between `before` (null at the head) and `next` (null at the
    // end).
    void linked(BoardItem& item, const BoardItem* before, const BoardItem* next) noexcept;
    // The item has left the list.
    void unlinked(BoardItem& item) noexcept;
    // The item's figure changed: an item of the list is filed again; any other item (a member of
    // a complex) makes every complex's box be worked out again.
    void changed(BoardItem& item) noexcept;

    // The entries of the items whose figure meets the area, in list order; a complex is given
    // whole, when any of its members may meet the area. Each holds the item's extent, layer and
    // kind (in step with every change the list reports, as the index itself is) and is valid
    // until the list changes or the index is asked again. False (and nothing given) when the
    // index cannot answer.
    bool query(const BoardArea& area, std::vector<const IndexEntry*>& entries);

    // The number of items filed.
    std::size_t size() const { return count_; }

private:
    using Entry = IndexEntry;
    struct Place {
        uint32_t cell;
        uint32_t pos;
    };

    bool collect(const BoardArea& area);
    void insert(BoardItem& item, int64_t order);
    uint32_t measure(Entry& entry);
    void put(const Entry& entry, uint32_t cell);
    void fileWaiting();
    Entry unfile(uint32_t slot);
    void refile(BoardItem& item);
    int64_t orderOf(const BoardItem& item) const;
    void renumber();
    void refileComplexes();
    bool rebuild() noexcept;
    void fail() noexcept;

    const ItemList& list_;
    std::vector<std::vector<Entry>> cells_;  // the grids, finest first; the last cell: no figure
    std::vector<Place> places_;              // by slot, the number an item keeps while filed
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> complexSlots_;     // the complexes filed
    uint16_t gridReach_[9] = {};            // the largest reach filed in each grid, ever
    std::size_t count_ = 0;
    bool orderStale_ = false;      // order numbers must be given again before a query
    bool complexesStale_ = false;  // boxes of complexes must be worked out again
    uint64_t seenChanges_ = 0;     // the changes of lists without an index seen so far
    bool failed_ = false;          // memory ran out: nothing is filed
    std::vector<std::pair<int64_t, const Entry*>> found_;  // a query's entries, in list order
    std::vector<std::pair<int64_t, const Entry*>> sorting_;  // room for sorting them
};

} // namespace board
