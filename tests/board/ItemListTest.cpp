/*
 * Tests ItemList, which owns its board items through a chain of nodes starting at head(). Items
 * are added at the head, so walking or writing the list goes newest first. remove hands an item
 * back or deletes it, but only when the list holds it. The rectangle operations act on items whose
 * box lies wholly inside the rectangle on a visible layer, and tell an optional watcher before or
 * after each change. The destructor frees every item, however long the list.
 */
#include "BoardFixture.h"

#include "board/ComplexItem.h"
#include "board/ConicItem.h"
#include "board/VectorItem.h"

#include <string>
#include <vector>

using board::BoardItem;
using board::ComplexItem;
using board::ConicItem;
using board::ItemList;
using board::ItemListWatcher;
using board::ItemNode;
using board::TraceItem;
using board::VectorItem;
using board::boardList;
using board::visibleLayers;
using boardfile::TextStream;
using boardfile::writeItems;

namespace {

using ItemListTest = BoardFixture;

// Counts its deletions.
struct CountingItem : VectorItem {
    using VectorItem::VectorItem;
    // Points at the counter to bump when the item is destroyed; left null, nothing is counted.
    int* deletions = nullptr;
    ~CountingItem() override
    {
        if (deletions) ++*deletions;
    }
};

// Records what a box operation tells it, with the item's first point at that moment.
struct RecordingWatcher final : ItemListWatcher {
    std::vector<std::string> heard;
    void changing(const BoardItem& item) override { note("changing", item); }
    void changed(const BoardItem& item) override { note("changed", item); }
    void note(const char* what, const BoardItem& item)
    {
        // Items that are neither vector nor trace are recorded at 0,0.
        int x = 0, y = 0;
        if (const auto* vector = dynamic_cast<const VectorItem*>(&item)) x = vector->x1, y = vector->y1;
        if (const auto* trace = dynamic_cast<const TraceItem*>(&item)) x = trace->x1, y = trace->y1;
        heard.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
    }
};

TEST_F(ItemListTest, NewestFirstWhenWritten)
{
    ItemList list;
    list.add(std::make_unique<VectorItem>(1, 1, 1, 1));  // A
    list.add(std::make_unique<VectorItem>(2, 2, 2, 2));  // B
    list.add(std::make_unique<VectorItem>(3, 3, 3, 3));  // C
    TextStream out;
    writeItems(list, out);
    const std::string& text = out.bytes();
    // A, B and C were added in that order, so C's block must come first and A's last.
    size_t c = text.find("position 3"), b = text.find("position 2"), a = text.find("position 1");
    ASSERT_NE(a, std::string::npos);
    EXPECT_LT(c, b);
    EXPECT_LT(b, a);
}

TEST_F(ItemListTest, RemoveOnlyTouchesItsOwnItem)
{
    int deletions = 0;
    ItemList list;
    auto* kept = static_cast<CountingItem*>(list.add(std::make_unique<CountingItem>(0, 0, 1, 1)));
    kept->deletions = &deletions;
    CountingItem stranger(5, 5, 6, 6);
    stranger.deletions = &deletions;

    // An item the list does not hold is left alone even when deletion is asked for, and null comes
    // back.
    EXPECT_EQ(list.remove(&stranger, true), nullptr);
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(list.head()->item.get(), kept);

    // With deletion off, ownership goes back to the caller and nothing is destroyed.
    std::unique_ptr<BoardItem> handedBack = list.remove(kept, false);
    EXPECT_EQ(handedBack.get(), kept);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(deletions, 0);

    list.add(std::move(handedBack));
    // With deletion on, the item is destroyed and null comes back.
    EXPECT_EQ(list.remove(kept, true), nullptr);
    EXPECT_EQ(deletions, 1);
}

TEST_F(ItemListTest, EnclosureNeedsBothCornersAndAVisibleLayer)
{
    ItemList list;
    BoardItem* inside = list.add(std::make_unique<VectorItem>(10, 10, 20, 20));
    BoardItem* onBorder = list.add(std::make_unique<VectorItem>(0, 0, 100, 100));
    BoardItem* half = list.add(std::make_unique<VectorItem>(50, 50, 150, 50));
    BoardItem* hidden = list.add(std::make_unique<VectorItem>(30, 30, 40, 40));
    hidden->setLayer(6);
    visibleLayers = static_cast<uint16_t>(~(1u << 6));

    // Corners given in any order.
    EXPECT_TRUE(ItemList::encloses(*inside, 100, 100, 0, 0));
    EXPECT_TRUE(ItemList::encloses(*onBorder, 100, 0, 0, 100));
    // Its second corner, (150, 50), falls outside the rectangle.
    EXPECT_FALSE(ItemList::encloses(*half, 0, 0, 100, 100));
    // It lies wholly inside, but layer 6 is masked out of visibleLayers.
    EXPECT_FALSE(ItemList::encloses(*hidden, 0, 0, 100, 100));

    RecordingWatcher watcher;
    // The watcher hears 'changing' before each deletion, in list order from the head, so onBorder
    // (added after inside) comes first. hidden and half stay, in their order.
    list.deleteIn(0, 0, 100, 100, &watcher);
    EXPECT_EQ(watcher.heard, (std::vector<std::string>{"changing 0,0", "changing 10,10"}));
    std::vector<BoardItem*> left;
    for (ItemNode* node = list.head(); node; node = node->next.get()) left.push_back(node->item.get());
    EXPECT_EQ(left, (std::vector<BoardItem*>{hidden, half}));
}

TEST_F(ItemListTest, AComplexIsEnclosedByItsOwnLayerNotItsMembers)
{
    visibleLayers = static_cast<uint16_t>(~(1u << 2));  // layer 2 hidden
    const struct { int16_t groupLayer, memberLayer; bool enclosed; } cases[] = {
        {4, 2, true},   // visible complex, hidden members
        {2, 4, false},  // hidden complex, visible members
    };
    for (const auto& c : cases) {
        ComplexItem group(0, 0);
        group.setLayer(c.groupLayer);
        group.addMember(std::make_unique<VectorItem>(10, 10, 20, 20))->setLayer(c.memberLayer);
        // Only the complex's own layer is checked against visibleLayers; its members' layers do
        // not count.
        EXPECT_EQ(ItemList::encloses(group, 0, 0, 100, 100), c.enclosed) << "complex on layer " << c.groupLayer;
    }
}

TEST_F(ItemListTest, CopyInMakesOneCopyPerEnclosedItem)
{
    boardList.add(std::make_unique<VectorItem>(10, 10, 20, 20));
    boardList.add(std::make_unique<TraceItem>(30, 30, 40, 40));
    // The copies land inside the same rectangle, at the front of the list.
    RecordingWatcher watcher;
    // Walking from the head, the trace (added last) is copied first, and each copy, offset by (5,
    // 5), goes to the front. The watcher hears 'changed' for the copies only. There are four items
    // in all: the copies, though inside the rectangle, are not copied again.
    BoardItem* last = boardList.copyIn(0, 0, 100, 100, 5, 5, &watcher);
    EXPECT_NE(last, nullptr);
    EXPECT_EQ(watcher.heard, (std::vector<std::string>{"changed 35,35", "changed 15,15"}));  // the copies
    EXPECT_EQ(boardSize(), 4);
    auto* firstCopy = dynamic_cast<VectorItem*>(boardList.head()->item.get());
    ASSERT_NE(firstCopy, nullptr);  // the vector was walked last, so its copy is newest
    EXPECT_EQ(firstCopy->x1, 15);
}

TEST_F(ItemListTest, MoveAndRotateTellTheWatcherBeforeAndAfterEachItemChanges)
{
    ItemList list;
    auto* item = static_cast<VectorItem*>(list.add(std::make_unique<VectorItem>(10, 0, 20, 0)));
    list.add(std::make_unique<VectorItem>(500, 500, 600, 600));  // outside: left alone

    RecordingWatcher watcher;
    // moveIn returns the moved item, whose (10, 0) becomes (15, 0); the item at (500, 500) lies
    // outside and stays put.
    EXPECT_EQ(list.moveIn(0, -10, 100, 10, 5, 0, &watcher), item);
    EXPECT_EQ(item->x1, 15);
    // After the move the item is still inside (x 15 to 25, y 0), so the turn applies and (15, 0)
    // becomes (0, 15).
    list.rotateIn(0, -10, 100, 10, 0, 0, &watcher);  // a quarter turn about the origin
    EXPECT_EQ(item->x1, 0);
    EXPECT_EQ(item->y1, 15);
    EXPECT_EQ(watcher.heard,
              (std::vector<std::string>{"changing 10,0", "changed 15,0", "changing 15,0", "changed 0,15"}));

    // Without a watcher the list changes all the same.
    EXPECT_EQ(list.moveIn(-100, -100, 100, 100, 1, 1), item);
    // After the turn the first point is (0, 15); offset by (1, 1), it becomes (1, 16).
    EXPECT_EQ(item->x1, 1);

    std::vector<BoardItem*> enclosed;
    // Only items enclosed by the rectangle reach the callback; the item spanning 500 to 600 does
    // not.
    list.forEachEnclosed(-100, -100, 100, 100, [&](BoardItem& each) { enclosed.push_back(&each); });
    EXPECT_EQ(enclosed, (std::vector<BoardItem*>{item}));
    enclosed.clear();
    list.forEachEnclosed(1000, 1000, 2000, 2000, [&](BoardItem& each) { enclosed.push_back(&each); });
    EXPECT_TRUE(enclosed.empty());
}

TEST_F(ItemListTest, DestructorDeletesEveryItem)
{
    int deletions = 0;
    {
        ItemList list;
        for (int i = 0; i < 3; ++i)
            static_cast<CountingItem*>(list.add(std::make_unique<CountingItem>(0, 0, 1, 1)))->deletions = &deletions;
    }
    // All three items are destroyed along with the list.
    EXPECT_EQ(deletions, 3);

    // A long list is taken down without deep recursion.
    auto big = std::make_unique<ItemList>();
    for (int i = 0; i < 300000; ++i) big->add(std::make_unique<ConicItem>(0, 0, 1));
    // Passing means the reset completed; nothing else is checked.
    big.reset();
}

} // namespace
