#include "board/LayerPasses.h"

#include "board/ComplexItem.h"
#include "board/ItemList.h"
#include "board/SpatialIndex.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

namespace board {

namespace {

constexpr std::size_t prefetchAhead = 16;

// One item of a backward pass in a pointer's room: an entry of the spatial index (the item's
// extent known), or an item read from its list (a member of a complex, or any item of a walk
// without the index), told apart by the lowest bit, which neither's alignment uses; or none, an
// item dropped from the pass.
class PassItem {
public:
    static PassItem entry(const IndexEntry& e) { return PassItem(reinterpret_cast<uintptr_t>(&e)); }
    static PassItem item(const BoardItem& i) { return PassItem(reinterpret_cast<uintptr_t>(&i) | 1); }
    // An item left out.
    static PassItem dropped() { return PassItem(0); }
    bool isDropped() const { return bits_ == 0; }

    // The index's entry; null for an item read from its list (or dropped).
    const IndexEntry* indexEntry() const { return bits_ & 1 ? nullptr : reinterpret_cast<const IndexEntry*>(bits_); }
    // The entry or the item, for fetching it.
    const void* address() const { return reinterpret_cast<const void*>(bits_ & ~uintptr_t{1}); }
    const BoardItem& boardItem() const
    {
        const IndexEntry* const e = indexEntry();
        return e ? *e->item : *reinterpret_cast<const BoardItem*>(bits_ & ~uintptr_t{1});
    }

private:
    explicit PassItem(uintptr_t bits) : bits_(bits) {}
    uintptr_t bits_;
};
static_assert(alignof(IndexEntry) > 1 && alignof(BoardItem) > 1);

// Collects the items of a pass, in the order of the walk.
struct Gather final : LayerPassVisitor {
    explicit Gather(std::vector<PassItem>& out) : out(out) {}
    void visit(const BoardItem& item, int) override { out.push_back(PassItem::item(item)); }
    std::vector<PassItem>& out;
};

// The entries the index finds over the area; false when there is no index or it cannot answer.
bool indexed(const ItemList& list, const BoardArea& area, std::vector<const IndexEntry*>& entries)
{
    SpatialIndex* const index = list.index();
    return index && index->query(area, entries);
}

} // namespace

void walkLayer(const ItemList& list, int layer, LayerPassVisitor& visitor)
{
    for (const ItemNode* node = list.head(); node; node = node->next.get()) {
        const BoardItem& item = *node->item;
        if (item.isComplex())
            walkLayer(static_cast<const ComplexItem&>(item).members(), layer, visitor);
        else if (item.layer == layer)
            visitor.visit(item, layer);
    }
}

void walkLayerPasses(const ItemList& list, uint16_t layerMask, LayerPassVisitor& visitor)
{
    for (int layer = layerCount - 1; layer >= 0; --layer) {
        if (!(layerMask & (1u << layer))) continue;
        visitor.beginPass(layer);
        walkLayer(list, layer, visitor);
    }
}

void walkLayerPasses(const ItemList& list, uint16_t layerMask, LayerPassVisitor& visitor, const BoardArea& area)
{
    std::vector<const IndexEntry*> entries;
    if (!indexed(list, area, entries)) {
        walkLayerPasses(list, layerMask, visitor);
        return;
    }
    // The items of each pass, in list order: a complex in every pass, as its members may lie on
    // any layer.
    std::vector<const IndexEntry*> passes[layerCount];
    for (const IndexEntry* entry : entries) {
        if (entry->complex) {
            for (auto& pass : passes) pass.push_back(entry);
        } else if (entry->layer >= 0) {
            passes[entry->layer].push_back(entry);
        }
    }
    for (int layer = layerCount - 1; layer >= 0; --layer) {
        if (!(layerMask & (1u << layer))) continue;
        visitor.beginPass(layer);
        for (const IndexEntry* entry : passes[layer]) {
            if (entry->complex)
                walkLayer(static_cast<const ComplexItem&>(*entry->item).members(), layer, visitor);
            else if (visitor.wanted(entry->extent()))
                visitor.visit(*entry->item, layer);
        }
    }
}

bool walkLayerPassesBackward(const ItemList& list, uint16_t layerMask, LayerPassVisitor& visitor, const BoardArea* area)
{
    std::vector<PassItem> passes[layerCount];
    try {
        auto add = [&](const BoardItem& item, PassItem as) {
            if (item.isComplex()) {
                for (int layer = 0; layer < layerCount; ++layer)
                    if (layerMask & (1u << layer)) {
                        Gather gather(passes[layer]);
                        walkLayer(static_cast<const ComplexItem&>(item).members(), layer, gather);
                    }
            } else if (item.layer >= 0 && item.layer < layerCount && (layerMask & (1u << item.layer))) {
                passes[item.layer].push_back(as);
            }
        };
        std::vector<const IndexEntry*> entries;
        if (area && indexed(list, *area, entries)) {
            // Sorted into their passes by what the index keeps: the items are not read yet.
            for (const IndexEntry* entry : entries) {
                if (entry->complex)
                    add(*entry->item, PassItem::entry(*entry));
                else if (entry->layer >= 0 && (layerMask & (1u << entry->layer)))
                    passes[entry->layer].push_back(PassItem::entry(*entry));
            }
        } else {
            for (const ItemNode* node = list.head(); node; node = node->next.get()) {
                if (node->next) __builtin_prefetch(node->next->item.get());
                add(*node->item, PassItem::item(*node->item));
            }
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int layer = 0; layer < layerCount; ++layer) {
        if (!(layerMask & (1u << layer))) continue;
        visitor.beginPass(layer);
        std::vector<PassItem>& pass = passes[layer];
        // Entries and items lie scattered over the heap. Each entry is fetched a few visits
        // ahead, and half as far ahead the visitor is asked whether it wants the item: an item
        // it does not want is dropped there and then (no later visit makes it wanted), and the
        // memory of one it wants is fetched, so that the items left out are never read. (The
        // visitor's own drawing still leaves out what the items between hide by then.)
        auto lookAhead = [&](PassItem& next) {
            if (const IndexEntry* const entry = next.indexEntry()) {
                if (!visitor.wanted(entry->extent())) next = PassItem::dropped();
                else __builtin_prefetch(entry->item);
            } else {
                __builtin_prefetch(next.address());
            }
        };
        const std::size_t n = pass.size();
        for (std::size_t k = n; k-- > n - std::min(n, prefetchAhead);) lookAhead(pass[k]);  // the first few
        for (std::size_t i = n; i-- > 0;) {
            if (i >= 2 * prefetchAhead) __builtin_prefetch(pass[i - 2 * prefetchAhead].address());
            if (i >= prefetchAhead) lookAhead(pass[i - prefetchAhead]);
            if (pass[i].isDropped()) continue;
            visitor.visit(pass[i].boardItem(), layer);
            if (visitor.finished()) return true;
        }
    }
    return true;
}

} // namespace board
