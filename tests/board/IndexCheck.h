#pragma once
// The spatial index of a list checked against the slow way: for areas of every size and widening,
// the items it answers must be exactly those the whole list holds whose figure meets the area, in
// list order, and the walk of the layer passes over the area must meet exactly their figures.
#include "board/ComplexItem.h"
#include "board/FigureExtent.h"
#include "board/ItemList.h"
#include "board/LayerPasses.h"
#include "board/SpatialIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

namespace indexcheck {

// The items of the list whose figure meets the area, found by measuring every one.
inline std::vector<const board::BoardItem*> meeting(const board::ItemList& list, const board::BoardArea& area)
{
    std::vector<const board::BoardItem*> items;
    for (const board::ItemNode* node = list.head(); node; node = node->next.get()) {
        const board::FigureExtent e = board::figureExtent(*node->item);
        if (e.empty) continue;
        const auto rx = int32_t(std::ceil(e.reach * area.widenX)), ry = int32_t(std::ceil(e.reach * area.widenY));
        if (e.x2 + rx >= area.x1 && e.x1 - rx <= area.x2 && e.y2 + ry >= area.y1 && e.y1 - ry <= area.y2)
            items.push_back(node->item.get());
    }
    return items;
}

// The items the list's index answers for the area, in its order; false when it cannot answer.
inline bool indexed(const board::ItemList& list, const board::BoardArea& area, std::vector<const board::BoardItem*>& items)
{
    std::vector<const board::IndexEntry*> entries;
    items.clear();
    if (!list.index()->query(area, entries)) return false;
    for (const board::IndexEntry* entry : entries) items.push_back(entry->item);
    return true;
}

// Every visit of a walk, in order.
struct Visits final : board::LayerPassVisitor {
    std::vector<std::pair<const board::BoardItem*, int>> seen;
    void beginPass(int layer) override { seen.emplace_back(nullptr, layer); }
    void visit(const board::BoardItem& item, int layer) override { seen.emplace_back(&item, layer); }
};

// A random area: a point, a view-sized or a board-sized rectangle, or one far out in the plane;
// widened by factors the index keeps exactly (multiples of 1/256).
inline board::BoardArea randomArea(std::mt19937& random)
{
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const int size = std::array{0, 40, 500, 3000, 70000}[below(5)];
    board::BoardArea area;
    area.x1 = below(5) ? below(3200) - 100 : below(65536) - 32768;
    area.y1 = below(5) ? below(3200) - 100 : below(65536) - 32768;
    area.x2 = area.x1 + below(size + 1);
    area.y2 = area.y1 + below(size + 1);
    area.widenX = std::array{0.0, 1.0, 1.5, 3.25}[below(4)];
    area.widenY = std::array{0.0, 1.0, 2.0, 2.5, 40.0}[below(5)];
    return area;
}

// Checks the index of the list on a few random areas.
inline void expectIndexAgrees(const board::ItemList& list, std::mt19937& random, int areas = 4)
{
    ASSERT_NE(list.index(), nullptr);
    for (int i = 0; i < areas; ++i) {
        const board::BoardArea area = randomArea(random);
        SCOPED_TRACE(testing::Message() << "area " << area.x1 << "," << area.y1 << " to " << area.x2 << ","
                                        << area.y2 << " widened " << area.widenX << ", " << area.widenY);
        std::vector<const board::BoardItem*> found;
        ASSERT_TRUE(indexed(list, area, found));
        const std::vector<const board::BoardItem*> expected = meeting(list, area);
        ASSERT_EQ(found, expected);

        // The passes over those items alone: a complex's members in every pass, in their place.
        const uint16_t mask = uint16_t(std::uniform_int_distribution<int>(0, 0xFFFF)(random));
        Visits walked, wanted;
        board::walkLayerPasses(list, mask, walked, area);
        for (int layer = 7; layer >= 0; --layer) {
            if (!(mask & (1u << layer))) continue;
            wanted.beginPass(layer);
            for (const board::BoardItem* item : expected) {
                if (item->isComplex()) board::walkLayer(static_cast<const board::ComplexItem&>(*item).members(), layer, wanted);
                else if (item->layer == layer) wanted.visit(*item, layer);
            }
        }
        ASSERT_EQ(walked.seen, wanted.seen);

        // What the index keeps beside each item (read in place of the item) is the item's own.
        std::vector<const board::IndexEntry*> entries;
        ASSERT_TRUE(list.index()->query(area, entries));
        ASSERT_EQ(entries.size(), expected.size());
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const board::IndexEntry& d = *entries[k];
            ASSERT_EQ(d.item, expected[k]);
            const board::FigureExtent e = board::figureExtent(*d.item), kept = d.extent();
            EXPECT_EQ(std::tuple(kept.empty, kept.x1, kept.y1, kept.x2, kept.y2, kept.reach),
                      std::tuple(e.empty, e.x1, e.y1, e.x2, e.y2, e.reach));
            EXPECT_EQ(d.layer, d.item->layer >= 0 && d.item->layer < 8 ? d.item->layer : -1);
            EXPECT_EQ(d.complex, d.item->isComplex());
        }

        // Backwards, the same visits in reverse; a visitor that wants no item it is asked about
        // meets only the members of complexes (which it is not asked about); one that has
        // finished after some visits is visited no more.
        struct Refusing final : board::LayerPassVisitor {
            std::vector<const board::BoardItem*> seen;
            void visit(const board::BoardItem& item, int) override { seen.push_back(&item); }
            bool wanted(const board::FigureExtent&) override { return false; }
        };
        struct Finishing final : board::LayerPassVisitor {
            explicit Finishing(std::size_t visits) : left(visits) {}
            std::size_t left;
            std::vector<std::pair<const board::BoardItem*, int>> seen;
            void visit(const board::BoardItem& item, int layer) override { seen.emplace_back(&item, layer), --left; }
            bool finished() const override { return left == 0; }
        };
        Visits backward;
        Refusing refusing;
        ASSERT_TRUE(board::walkLayerPassesBackward(list, mask, backward, &area));
        ASSERT_TRUE(board::walkLayerPassesBackward(list, mask, refusing, &area));
        std::vector<std::pair<const board::BoardItem*, int>> forward, reversed;
        std::vector<const board::BoardItem*> members;
        for (const auto& v : walked.seen)
            if (v.first) forward.push_back(v);
        for (const auto& v : backward.seen)
            if (v.first) reversed.push_back(v);
        ASSERT_EQ(reversed, std::vector(forward.rbegin(), forward.rend()));
        const std::size_t some = reversed.size() / 2 + 1;
        Finishing finishing(some);
        ASSERT_TRUE(board::walkLayerPassesBackward(list, mask, finishing, &area));
        ASSERT_EQ(finishing.seen, std::vector(reversed.begin(), reversed.begin() + std::ptrdiff_t(std::min(some, reversed.size()))));
        for (auto v = forward.rbegin(); v != forward.rend(); ++v)
            if (std::find(expected.begin(), expected.end(), v->first) == expected.end()) members.push_back(v->first);
        ASSERT_EQ(refusing.seen, members);
    }
}

} // namespace indexcheck
