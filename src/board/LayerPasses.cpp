#include "board/LayerPasses.h"

#include "board/ComplexItem.h"
#include "board/ItemList.h"
#include "board/SpatialIndex.h"

#include <new>
#include <vector>

namespace board {

namespace {

// The items a pass visits in the list, complexes walked into, in the order of the walk.
void gatherLayer(const ItemList& list, int layer, std::vector<const BoardItem*>& out)
{
    for (const ItemNode* node = list.head(); node; node = node->next.get()) {
        const BoardItem& item = *node->item;
        if (item.isComplex())
            gatherLayer(static_cast<const ComplexItem&>(item).members(), layer, out);
        else if (item.layer == layer)
            out.push_back(&item);
    }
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
        for (const BoardItem* item : items) {
            if (item->isComplex()) {
                for (int layer = 0; layer < layerCount; ++layer)
                    if (layerMask & (1u << layer))
                        gatherLayer(static_cast<const ComplexItem&>(*item).members(), layer, passes[layer]);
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
        for (auto item = passes[layer].rbegin(); item != passes[layer].rend(); ++item) visitor.visit(**item, layer);
    }
    return true;
}

} // namespace board
