#include "board/LayerPasses.h"

#include "board/ComplexItem.h"
#include "board/ItemList.h"
#include "board/SpatialIndex.h"

#include <vector>

namespace board {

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

} // namespace board
