#include "board/LayerPasses.h"

#include "board/ComplexItem.h"
#include "board/ItemList.h"
#include "board/SpatialIndex.h"

#include <new>
#include <vector>

namespace board {

namespace {

constexpr std::size_t prefetchAhead = 16;

// Collects the items of a pass, in the order of the walk.
struct Gather final : LayerPassVisitor {
    explicit Gather(std::vector<const BoardItem*>& out) : out(out) {}
    void visit(const BoardItem& item, int) override { out.push_back(&item); }
    std::vector<const BoardItem*>& out;
};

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
    SpatialIndex* const index = list.index();
    std::vector<const BoardItem*> items;
    if (!index || !index->query(area, items)) {
        walkLayerPasses(list, layerMask, visitor);
        return;
    }
    // The items of each pass, in list order: a complex in every pass, as its members may lie on
    // any layer.
    std::vector<const BoardItem*> passes[layerCount];
    for (const BoardItem* item : items) {
        if (item->isComplex()) {
            for (auto& pass : passes) pass.push_back(item);
        } else if (item->layer >= 0 && item->layer < layerCount) {
            passes[item->layer].push_back(item);
        }
    }
    for (int layer = layerCount - 1; layer >= 0; --layer) {
        if (!(layerMask & (1u << layer))) continue;
        visitor.beginPass(layer);
        for (const BoardItem* item : passes[layer]) {
            if (item->isComplex())
                walkLayer(static_cast<const ComplexItem&>(*item).members(), layer, visitor);
            else
                visitor.visit(*item, layer);
        }
    }
}

bool walkLayerPassesBackward(const ItemList& list, uint16_t layerMask, LayerPassVisitor& visitor, const BoardArea* area)
{
    std::vector<const BoardItem*> passes[layerCount];
    try {
        std::vector<const BoardItem*> items;
        SpatialIndex* const index = list.index();
        if (!area || !index || !index->query(*area, items)) {
            items.clear();
            for (const ItemNode* node = list.head(); node; node = node->next.get()) items.push_back(node->item.get());
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i + prefetchAhead < items.size()) __builtin_prefetch(items[i + prefetchAhead]);
            const BoardItem* const item = items[i];
            if (item->isComplex()) {
                for (int layer = 0; layer < layerCount; ++layer)
                    if (layerMask & (1u << layer)) {
                        Gather gather(passes[layer]);
                        walkLayer(static_cast<const ComplexItem&>(*item).members(), layer, gather);
                    }
            } else if (item->layer >= 0 && item->layer < layerCount && (layerMask & (1u << item->layer))) {
                passes[item->layer].push_back(item);
            }
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int layer = 0; layer < layerCount; ++layer) {
        if (!(layerMask & (1u << layer))) continue;
        visitor.beginPass(layer);
        const std::vector<const BoardItem*>& pass = passes[layer];
        for (std::size_t i = pass.size(); i-- > 0;) {
            // The items lie scattered over the heap: each is asked for a few visits ahead.
            if (i >= prefetchAhead) __builtin_prefetch(pass[i - prefetchAhead]);
            visitor.visit(*pass[i], layer);
        }
    }
    return true;
}

} // namespace board
