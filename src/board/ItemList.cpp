#include "board/ItemList.h"

#include "board/ComplexItem.h"
#include "board/Layers.h"

#include <algorithm>

namespace {

// The board's storage: built before any code runs and never destroyed, so that no static
// destructor erases items (drawing) after the screen has gone at the end of the run.
union BoardStorage {
    ItemList list;
    constexpr BoardStorage() : list() {}
    ~BoardStorage() {}
};

constinit BoardStorage boardStorage;

} // namespace

ItemList& boardList = boardStorage.list;

ItemList::~ItemList()
{
    // Node by node from the head, so that a long list never recurses through its links.
    while (m_head) {
        std::unique_ptr<ItemNode> node = std::move(m_head);
        m_head = std::move(node->next);
    }
}

BoardItem* ItemList::add(std::unique_ptr<BoardItem> item)
{
    auto node = std::make_unique<ItemNode>();
    node->item = std::move(item);
    node->next = std::move(m_head);
    m_head = std::move(node);
    return m_head->item.get();
}

std::unique_ptr<BoardItem> ItemList::remove(BoardItem* item, bool deleteItem)
{
    for (std::unique_ptr<ItemNode>* link = &m_head; *link; link = &(*link)->next) {
        if ((*link)->item.get() != item) continue;
        std::unique_ptr<ItemNode> node = std::move(*link);
        *link = std::move(node->next);
        if (deleteItem) return nullptr;
        return std::move(node->item);
    }
    return nullptr;
}

bool ItemList::removeNested(BoardItem* item)
{
    for (std::unique_ptr<ItemNode>* link = &m_head; *link; link = &(*link)->next) {
        BoardItem* here = (*link)->item.get();
        if (here != item) {
            if (!here->isComplex()) continue;
            ItemList& members = static_cast<ComplexItem*>(here)->members();
            if (!members.removeNested(item)) continue;
            if (!members.empty()) return true;
        }
        std::unique_ptr<ItemNode> node = std::move(*link);
        *link = std::move(node->next);
        return true;
    }
    return false;
}

void ItemList::writeAll(TextStream& out) const
{
    for (const ItemNode* node = m_head.get(); node; node = node->next.get()) node->item->write(out);
}

void ItemList::markAll()
{
    for (ItemNode* node = m_head.get(); node; node = node->next.get()) node->item->markGrid();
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
    std::unique_ptr<ItemNode>* link = &m_head;
    while (*link) {
        BoardItem& item = *(*link)->item;
        if (!encloses(item, x1, y1, x2, y2)) {
            link = &(*link)->next;
            continue;
        }
        if (watcher) watcher->changing(item);
        std::unique_ptr<ItemNode> node = std::move(*link);
        *link = std::move(node->next);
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
        item.moveBy(dx, dy);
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
        item.rotateQuarter(p, q);
        if (watcher) watcher->changed(item);
    });
}
