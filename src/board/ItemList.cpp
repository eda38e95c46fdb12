#include "board/ItemList.h"

#include "board/BoardHistory.h"
#include "board/ComplexItem.h"
#include "board/Layers.h"
#include "board/SpatialIndex.h"

#include <algorithm>

namespace board {

namespace {

// The board's storage: built before any code runs and never destroyed, so that no static
// destructor erases items (drawing) after the screen has gone at the end of the run.
union BoardStorage {
    ItemList list;
    constexpr BoardStorage() : list() {}
    ~BoardStorage() {}
};

constinit BoardStorage boardStorage;

// Changes of lists without an index (see ItemList::unindexedChanges).
uint64_t unindexedChangeCount = 0;

} // namespace

ItemList& boardList = boardStorage.list;

ItemList::~ItemList()
{
    // Node by node from the head, so that a long list never recurses through its links.
    while (head_) {
        std::unique_ptr<ItemNode> node = std::move(head_);
        head_ = std::move(node->next);
    }
}

uint64_t ItemList::unindexedChanges() { return unindexedChangeCount; }

void ItemList::useIndex(bool on)
{
    if (!on) index_.reset();
    else if (!index_) index_ = std::make_unique<SpatialIndex>(*this);
}

void ItemList::noteLinked(ItemNode* before, ItemNode& node)
{
    if (index_) index_->linked(*node.item, before ? before->item.get() : nullptr, node.next ? node.next->item.get() : nullptr);
    else ++unindexedChangeCount;
}

void ItemList::linkAfter(ItemNode* before, std::unique_ptr<ItemNode> node)
{
    std::unique_ptr<ItemNode>& link = before ? before->next : head_;
    node->next = std::move(link);
    link = std::move(node);
    noteLinked(before, *link);
}

std::unique_ptr<ItemNode> ItemList::unlinkAfter(ItemNode* before)
{
    std::unique_ptr<ItemNode>& link = before ? before->next : head_;
    std::unique_ptr<ItemNode> node = std::move(link);
    link = std::move(node->next);
    if (index_) index_->unlinked(*node->item);
    else ++unindexedChangeCount;
    return node;
}

void ItemList::changed(BoardItem& item)
{
    if (index_) index_->changed(item);
    else ++unindexedChangeCount;
}

void ItemList::discardAfter(ItemNode* before)
{
    std::unique_ptr<ItemNode> node = unlinkAfter(before);
    if (history_) node = history_->unlinked(*this, before, std::move(node));
}

void ItemList::recordChange(BoardItem& item)
{
    if (history_) history_->changing(*this, item);
}

BoardItem* ItemList::add(std::unique_ptr<BoardItem> item)
{
    auto node = std::make_unique<ItemNode>();
    node->item = std::move(item);
    linkAfter(nullptr, std::move(node));
    if (history_) history_->linked(*this, nullptr, head_.get());
    return head_->item.get();
}

std::unique_ptr<BoardItem> ItemList::remove(BoardItem* item, bool deleteItem)
{
    ItemNode* before = nullptr;
    for (ItemNode* node = head_.get(); node; before = node, node = node->next.get()) {
        if (node->item.get() != item) continue;
        if (deleteItem) {
            discardAfter(before);
            return nullptr;
        }
        // The item leaves the list into the caller's hands, where no step can fetch it back.
        if (history_) history_->forget();
        return std::move(unlinkAfter(before)->item);
    }
    return nullptr;
}

void ItemList::moveItem(BoardItem& item, int16_t dx, int16_t dy)
{
    recordChange(item);
    item.moveBy(dx, dy);
    changed(item);
}

bool ItemList::removeNested(BoardItem* item)
{
    ItemNode* before = nullptr;
    for (ItemNode* node = head_.get(); node; before = node, node = node->next.get()) {
        BoardItem* here = node->item.get();
        if (here != item) {
            if (!here->isComplex()) continue;
            // A member list records into this list's history for the time of the removal, so
            // that the step takes the member (and an emptied complex) back in order.
            ItemList& members = static_cast<ComplexItem*>(here)->members();
            BoardHistory* const own = members.history();
            if (!own) members.setHistory(history_);
            const bool found = members.removeNested(item);
            members.setHistory(own);
            if (!found) continue;
            if (!members.empty()) return true;
        }
        discardAfter(before);
        return true;
    }
    return false;
}

bool ItemList::encloses(BoardItem& item, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    if (!layerVisible(item.layer)) return false;
    BoardPoint low = item.minCorner();
    BoardPoint high = item.maxCorner();
    return low.x >= std::min(x1, x2) && low.y >= std::min(y1, y2) && high.x <= std::max(x1, x2)
        && high.y <= std::max(y1, y2);
}

void ItemList::deleteIn(int16_t x1, int16_t y1, int16_t x2, int16_t y2, ItemListWatcher* watcher)
{
    ItemNode* before = nullptr;
    ItemNode* node = head_.get();
    while (node) {
        if (!encloses(*node->item, x1, y1, x2, y2)) {
            before = node;
            node = node->next.get();
            continue;
        }
        if (watcher) watcher->changing(*node->item);
        discardAfter(before);
        node = before ? before->next.get() : head_.get();
    }
}

BoardItem* ItemList::copyIn(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t dx, int16_t dy,
                            ItemListWatcher* watcher)
{
    // Copies go to the front of the board list, ahead of the walk, so the walk never meets them.
    BoardItem* last = nullptr;
    forEachEnclosed(x1, y1, x2, y2, [&](BoardItem& item) {
        BoardItem* copy = item.copyBy(dx, dy);
        if (copy && watcher) watcher->changed(*copy);
        last = &item;
    });
    return last;
}

BoardItem* ItemList::moveIn(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t dx, int16_t dy,
                            ItemListWatcher* watcher)
{
    BoardItem* last = nullptr;
    forEachEnclosed(x1, y1, x2, y2, [&](BoardItem& item) {
        if (watcher) watcher->changing(item);
        recordChange(item);
        item.moveBy(dx, dy);
        changed(item);
        if (watcher) watcher->changed(item);
        last = &item;
    });
    return last;
}

void ItemList::rotateIn(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t p, int16_t q,
                        ItemListWatcher* watcher)
{
    forEachEnclosed(x1, y1, x2, y2, [&](BoardItem& item) {
        if (watcher) watcher->changing(item);
        recordChange(item);
        item.rotateQuarter(p, q);
        changed(item);
        if (watcher) watcher->changed(item);
    });
}

} // namespace board
