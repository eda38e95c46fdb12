#include "board/LayerPasses.h"

#include "board/ComplexItem.h"
#include "board/ItemList.h"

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

} // namespace board
