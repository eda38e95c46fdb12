#include "BoardFixture.h"

#include "board/ComplexItem.h"
#include "board/LayerPasses.h"
#include "board/VectorItem.h"

#include <string>

using board::BoardItem;
using board::ComplexItem;
using board::ItemList;
using board::LayerPassVisitor;
using board::VectorItem;
using board::walkLayerPasses;

namespace {

using LayerPassesTest = BoardFixture;

// Records the passes and the items met in them, each item named by its x1.
struct Recorder final : LayerPassVisitor {
    std::string log;
    void beginPass(int layer) override { log += "[" + std::to_string(layer) + "]"; }
    void visit(const BoardItem& item, int layer) override
    {
        EXPECT_EQ(item.layer, layer);
        EXPECT_FALSE(item.isComplex());
        log += " " + std::to_string(static_cast<const VectorItem&>(item).x1);
    }
};

std::unique_ptr<VectorItem> onLayer(int layer, int16_t name)
{
    auto item = std::make_unique<VectorItem>(name, 0, name, 0);
    item->setLayer(static_cast<int16_t>(layer));
    return item;
}

TEST_F(LayerPassesTest, PassesRunFromSevenDownAndComplexesAreWalkedIntoTheirMembers)
{
    ItemList list;
    list.add(onLayer(0, 1));                 // oldest
    auto group = std::make_unique<ComplexItem>(0, 0);
    group->setLayer(5);                      // the complex's own layer plays no part
    group->addMember(onLayer(2, 20));
    auto inner = std::make_unique<ComplexItem>(0, 0);
    inner->addMember(onLayer(0, 30));
    inner->addMember(onLayer(9, 31));        // beyond layer 7: never painted
    group->addMember(std::move(inner));
    group->addMember(onLayer(0, 21));
    list.add(std::move(group));
    list.add(onLayer(2, 2));
    list.add(onLayer(-1, 3));                // a stray layer: never painted
    list.add(onLayer(7, 4));                 // newest

    Recorder all;
    walkLayerPasses(list, 0xFFFF, all);
    // Newest first within a pass; the complex's members in their own list order, in its place.
    EXPECT_EQ(all.log, "[7] 4[6][5][4][3][2] 2 20[1][0] 21 30 1");

    Recorder some;
    walkLayerPasses(list, 0x0005, some);  // layers 2 and 0 only
    EXPECT_EQ(some.log, "[2] 2 20[0] 21 30 1");

    Recorder none;
    walkLayerPasses(list, 0xFF00, none);  // only layers above 7: no pass at all
    EXPECT_EQ(none.log, "");
}

} // namespace
