#include "board/SpatialIndex.h"

#include "board/BoardItem.h"
#include "board/FigureExtent.h"
#include "board/ItemList.h"
#include "board/Layers.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace board {

namespace {

// The grids: grid g has cells of 256 << g units, 256 >> g to a side; the last is one cell.
constexpr int gridCount = 9;
constexpr int finestShift = 8;

constexpr uint32_t gridSide(int grid) { return 256u >> grid; }

constexpr uint32_t gridBase(int grid)
{
    uint32_t base = 0;
    for (int g = 0; g < grid; ++g) base += gridSide(g) * gridSide(g);
    return base;
}

constexpr uint32_t cellCount = gridBase(gridCount);
// Beyond the grids: the items without a figure, and the items not yet filed.
constexpr uint32_t noFigureCell = cellCount;
constexpr uint32_t pendingCell = cellCount + 1;

// The space between the order numbers of neighbouring nodes when they are given afresh.
constexpr int64_t orderGap = int64_t{1} << 32;

// Board coordinates as distances from the plane's lower-left corner.
constexpr int32_t fromCorner(int32_t v) { return v + 32768; }

// A reach widened by a factor kept in 256ths.
int64_t widened(uint32_t reach, int64_t factor256) { return (int64_t{reach} * factor256 + 255) >> 8; }

int64_t factor256(double widen)
{
    if (!(widen >= 0)) return int64_t{1} << 40;  // not a number: as wide as anything
    return static_cast<int64_t>(std::ceil(std::min(widen, 1e9) * 256));
}

// Sorts pairs by their order number, a byte at a time from the lowest (a radix sort): the bytes
// all pairs share (most of them: order numbers are spread over the top bits) cost one count.
template <class Pair>
void sortByOrder(std::vector<Pair>& pairs, std::vector<Pair>& scratch)
{
    if (pairs.size() < 64) {
        std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.first < b.first; });
        return;
    }
    // Order numbers as unsigned numbers in the same order.
    auto key = [](const Pair& p) { return uint64_t(p.first) ^ (uint64_t{1} << 63); };
    std::size_t counts[8][256] = {};
    for (const Pair& p : pairs) {
        const uint64_t k = key(p);
        for (int b = 0; b < 8; ++b) ++counts[b][(k >> (8 * b)) & 0xFF];
    }
    scratch.resize(pairs.size());
    for (int b = 0; b < 8; ++b) {
        std::size_t* const count = counts[b];
        if (count[(key(pairs[0]) >> (8 * b)) & 0xFF] == pairs.size()) continue;  // one value: in order
        std::size_t at = 0;
        for (int v = 0; v < 256; ++v) {
            const std::size_t n = count[v];
            count[v] = at;
            at += n;
        }
        for (const Pair& p : pairs) scratch[count[(key(p) >> (8 * b)) & 0xFF]++] = p;
        pairs.swap(scratch);
    }
}

} // namespace

SpatialIndex::SpatialIndex(const ItemList& list) : list_(list)
{
    cells_.resize(cellCount + 2);
    seenChanges_ = ItemList::unindexedChanges();
    rebuild();
}

SpatialIndex::~SpatialIndex()
{
    // Items that stay alive (the list is not being destroyed) must not keep a slot number.
    for (const ItemNode* node = list_.head(); node; node = node->next.get())
        node->item->indexSlot_ = BoardItem::noIndexSlot;
}

int64_t SpatialIndex::orderOf(const BoardItem& item) const
{
    const Place place = places_[item.indexSlot_];
    return cells_[place.cell][place.pos].order;
}

uint32_t SpatialIndex::measure(Entry& entry)
{
    const FigureExtent extent = figureExtent(*entry.item);
    entry.x1 = extent.x1, entry.y1 = extent.y1, entry.x2 = extent.x2, entry.y2 = extent.y2;
    entry.reach = extent.reach;
    const int16_t layer = entry.item->layer;
    entry.layer = layer >= 0 && layer < layerCount ? int8_t(layer) : int8_t{-1};
    entry.complex = entry.item->isComplex();
    if (extent.empty) return noFigureCell;
    const int32_t ux = fromCorner(extent.x1), uy = fromCorner(extent.y1);
    const int32_t size = std::max(extent.x2 - extent.x1, extent.y2 - extent.y1);
    int grid = 0;
    while (grid < gridCount - 1 && size >= (int32_t{1} << (finestShift + grid))) ++grid;
    const int shift = finestShift + grid;
    gridReach_[grid] = std::max(gridReach_[grid], extent.reach);
    return gridBase(grid) + uint32_t(uy >> shift) * gridSide(grid) + uint32_t(ux >> shift);
}

void SpatialIndex::put(const Entry& entry, uint32_t cell)
{
    std::vector<Entry>& entries = cells_[cell];
    entries.push_back(entry);
    places_[entry.slot] = {cell, uint32_t(entries.size() - 1)};
}

void SpatialIndex::fileWaiting()
{
    // Counted first, so that every cell grows once.
    std::vector<Entry> waiting;
    waiting.swap(cells_[pendingCell]);
    std::vector<uint32_t> cells(waiting.size());
    std::vector<uint32_t> counts(cellCount + 1);
    for (std::size_t i = 0; i < waiting.size(); ++i) ++counts[cells[i] = measure(waiting[i])];
    for (uint32_t cell = 0; cell <= cellCount; ++cell)
        if (counts[cell]) cells_[cell].reserve(cells_[cell].size() + counts[cell]);
    for (std::size_t i = 0; i < waiting.size(); ++i) put(waiting[i], cells[i]);
}

SpatialIndex::Entry SpatialIndex::unfile(uint32_t slot)
{
    const Place place = places_[slot];
    std::vector<Entry>& entries = cells_[place.cell];
    const Entry entry = entries[place.pos];
    entries[place.pos] = entries.back();
    places_[entries[place.pos].slot].pos = place.pos;
    entries.pop_back();
    return entry;
}

void SpatialIndex::insert(BoardItem& item, int64_t order)
{
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        places_.push_back({});
        slot = uint32_t(places_.size() - 1);
    }
    item.indexSlot_ = slot;
    ++count_;
    // Filed under its figure at the next query: a load of many items measures them all at once.
    put({order, &item, 0, 0, 0, 0, 0, -1, false, slot}, pendingCell);
    if (item.isComplex()) complexSlots_.push_back(slot);
}

void SpatialIndex::refile(BoardItem& item)
{
    const uint32_t slot = item.indexSlot_;
    if (places_[slot].cell == pendingCell) return;  // measured when it is filed
    Entry entry = unfile(slot);
    put(entry, measure(entry));
}

void SpatialIndex::linked(BoardItem& item, const BoardItem* before, const BoardItem* next) noexcept
{
    if (failed_) return;
    try {
        // An order number between the neighbours'; where there is no room left, any number now
        // and all of them given afresh before the next query.
        int64_t order = 0;
        if (before && next) {
            const int64_t low = orderOf(*before), high = orderOf(*next);
            const uint64_t room = uint64_t(high) - uint64_t(low);
            if (high > low && room >= 2) order = low + int64_t(room / 2);
            else order = low, orderStale_ = true;
        } else if (next) {
            const int64_t high = orderOf(*next);
            if (high >= INT64_MIN + 2 * orderGap) order = high - orderGap;
            else order = high, orderStale_ = true;
        } else if (before) {
            const int64_t low = orderOf(*before);
            if (low <= INT64_MAX - 2 * orderGap) order = low + orderGap;
            else order = low, orderStale_ = true;
        }
        insert(item, order);
    } catch (const std::bad_alloc&) {
        fail();
    }
}

void SpatialIndex::unlinked(BoardItem& item) noexcept
{
    if (failed_ || item.indexSlot_ == BoardItem::noIndexSlot) return;
    const uint32_t slot = item.indexSlot_;
    unfile(slot);
    item.indexSlot_ = BoardItem::noIndexSlot;
    --count_;
    if (item.isComplex()) {
        const auto at = std::find(complexSlots_.begin(), complexSlots_.end(), slot);
        if (at != complexSlots_.end()) *at = complexSlots_.back(), complexSlots_.pop_back();
    }
    try {
        freeSlots_.push_back(slot);
    } catch (const std::bad_alloc&) {
        fail();
    }
}

void SpatialIndex::changed(BoardItem& item) noexcept
{
    if (failed_) return;
    if (item.indexSlot_ == BoardItem::noIndexSlot) {
        complexesStale_ = true;
        return;
    }
    try {
        refile(item);
    } catch (const std::bad_alloc&) {
        fail();
    }
}

void SpatialIndex::renumber()
{
    int64_t order = 0;
    for (const ItemNode* node = list_.head(); node; node = node->next.get(), order += orderGap) {
        const Place place = places_[node->item->indexSlot_];
        cells_[place.cell][place.pos].order = order;
    }
    orderStale_ = false;
}

void SpatialIndex::refileComplexes()
{
    for (uint32_t slot : complexSlots_) {
        const Place place = places_[slot];
        refile(*cells_[place.cell][place.pos].item);
    }
}

bool SpatialIndex::collect(const BoardArea& area)
{
    if (failed_ && !rebuild()) return false;
    if (!cells_[pendingCell].empty()) fileWaiting();
    const uint64_t changes = ItemList::unindexedChanges();
    if (complexesStale_ || changes != seenChanges_) {
        refileComplexes();
        complexesStale_ = false;
        seenChanges_ = changes;
    }
    if (orderStale_) renumber();

    const int64_t fx = factor256(area.widenX), fy = factor256(area.widenY);
    found_.clear();
    for (int grid = 0; grid < gridCount; ++grid) {
        // The cells whose items can reach the area: an item's box lies within its cell and
        // the next ones up and to the right, and its reach goes at most this far beyond.
        const int shift = finestShift + grid;
        const int64_t side = gridSide(grid);
        const int64_t rx = widened(gridReach_[grid], fx), ry = widened(gridReach_[grid], fy);
        const int64_t qx1 = fromCorner(area.x1) - rx, qx2 = fromCorner(area.x2) + rx;
        const int64_t qy1 = fromCorner(area.y1) - ry, qy2 = fromCorner(area.y2) + ry;
        if (qx2 < 0 || qy2 < 0 || qx1 > 65535 || qy1 > 65535) continue;
        const int64_t cx1 = std::max<int64_t>(0, (std::max<int64_t>(qx1, 0) >> shift) - 1);
        const int64_t cy1 = std::max<int64_t>(0, (std::max<int64_t>(qy1, 0) >> shift) - 1);
        const int64_t cx2 = std::min<int64_t>(side - 1, std::min<int64_t>(qx2, 65535) >> shift);
        const int64_t cy2 = std::min<int64_t>(side - 1, std::min<int64_t>(qy2, 65535) >> shift);
        for (int64_t cy = cy1; cy <= cy2; ++cy) {
            for (int64_t cx = cx1; cx <= cx2; ++cx) {
                for (const Entry& e : cells_[gridBase(grid) + cy * side + cx]) {
                    const int64_t ex = widened(e.reach, fx), ey = widened(e.reach, fy);
                    if (e.x2 + ex >= area.x1 && e.x1 - ex <= area.x2 && e.y2 + ey >= area.y1 && e.y1 - ey <= area.y2)
                        found_.emplace_back(e.order, &e);
                }
            }
        }
    }
    if (found_.size() == count_) {
        // Every item: the list gives their order without a sort.
        std::size_t i = 0;
        for (const ItemNode* node = list_.head(); node; node = node->next.get(), ++i) {
            const Place place = places_[node->item->indexSlot_];
            found_[i].second = &cells_[place.cell][place.pos];
        }
    } else {
        sortByOrder(found_, sorting_);
    }
    return true;
}

bool SpatialIndex::query(const BoardArea& area, std::vector<const IndexEntry*>& entries)
{
    entries.clear();
    try {
        if (!collect(area)) return false;
        entries.reserve(found_.size());
        for (const auto& found : found_) entries.push_back(found.second);
    } catch (const std::bad_alloc&) {
        entries.clear();
        fail();
        return false;
    }
    return true;
}

bool SpatialIndex::rebuild() noexcept
{
    failed_ = false;
    try {
        int64_t order = 0;
        for (const ItemNode* node = list_.head(); node; node = node->next.get(), order += orderGap)
            insert(*node->item, order);
        orderStale_ = false;
        complexesStale_ = false;
        seenChanges_ = ItemList::unindexedChanges();
    } catch (const std::bad_alloc&) {
        fail();
        return false;
    }
    return true;
}

void SpatialIndex::fail() noexcept
{
    for (const ItemNode* node = list_.head(); node; node = node->next.get())
        node->item->indexSlot_ = BoardItem::noIndexSlot;
    // The room stays held (a rebuild fills it again): given back, it would only let the change
    // that ran out of memory go on until the board itself has no room left.
    for (std::vector<Entry>& entries : cells_) entries.clear();
    places_.clear();
    freeSlots_.clear();
    complexSlots_.clear();
    found_.clear();
    count_ = 0;
    orderStale_ = complexesStale_ = false;
    failed_ = true;
}

} // namespace board
