#include "BoardFixture.h"

#include "board/ComplexItem.h"
#include "board/ConicItem.h"
#include "board/VectorItem.h"

namespace {

using ItemListTest = BoardFixture;

// Counts how often the list's walks call the screen operations of an item.
struct CountingItem : VectorItem {
    using VectorItem::VectorItem;
    int erased = 0, drawn = 0, highlighted = 0;
    int* deletions = nullptr;
    ~CountingItem() override
    {
        if (deletions) ++*deletions;
    }
    void erase() override { ++erased; }
    void draw() override { ++drawn; }
    void highlight() override { ++highlighted; }
};

TEST_F(ItemListTest, NewestFirstWhenWritten)
{
    ItemList list;
    list.add(std::make_unique<VectorItem>(1, 1, 1, 1));  // A
    list.add(std::make_unique<VectorItem>(2, 2, 2, 2));  // B
    list.add(std::make_unique<VectorItem>(3, 3, 3, 3));  // C
    TextStream out;
    list.writeAll(out);
    const std::string& text = out.bytes();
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

    EXPECT_EQ(list.remove(&stranger, true), nullptr);
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(list.head()->item.get(), kept);

    std::unique_ptr<BoardItem> handedBack = list.remove(kept, false);
    EXPECT_EQ(handedBack.get(), kept);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(deletions, 0);

    list.add(std::move(handedBack));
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
    EXPECT_FALSE(ItemList::encloses(*half, 0, 0, 100, 100));
    EXPECT_FALSE(ItemList::encloses(*hidden, 0, 0, 100, 100));

    list.deleteIn(0, 0, 100, 100);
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
        EXPECT_EQ(ItemList::encloses(group, 0, 0, 100, 100), c.enclosed) << "complex on layer " << c.groupLayer;
    }
}

TEST_F(ItemListTest, CopyInMakesOneCopyPerEnclosedItem)
{
    boardList.add(std::make_unique<VectorItem>(10, 10, 20, 20));
    boardList.add(std::make_unique<TraceItem>(30, 30, 40, 40));
    // The copies land inside the same rectangle, at the front of the list.
    BoardItem* last = boardList.copyIn(0, 0, 100, 100, 5, 5);
    EXPECT_NE(last, nullptr);
    EXPECT_EQ(boardSize(), 4);
    auto* firstCopy = dynamic_cast<VectorItem*>(boardList.head()->item.get());
    ASSERT_NE(firstCopy, nullptr);  // the vector was walked last, so its copy is newest
    EXPECT_EQ(firstCopy->x1, 15);
}

TEST_F(ItemListTest, MoveAndRotateEraseChangeAndDraw)
{
    ItemList list;
    auto* item = static_cast<CountingItem*>(list.add(std::make_unique<CountingItem>(10, 0, 20, 0)));
    list.add(std::make_unique<VectorItem>(500, 500, 600, 600));  // outside: left alone

    EXPECT_EQ(list.moveIn(0, -10, 100, 10, 5, 0), item);
    EXPECT_EQ(item->x1, 15);
    EXPECT_EQ(item->erased, 1);
    EXPECT_EQ(item->drawn, 1);

    list.rotateIn(0, -10, 100, 10, 0, 0);  // a quarter turn about the origin
    EXPECT_EQ(item->x1, 0);
    EXPECT_EQ(item->y1, 15);
    EXPECT_EQ(item->erased, 2);
    EXPECT_EQ(item->drawn, 2);

    EXPECT_EQ(list.highlightIn(-100, -100, 100, 100), item);
    EXPECT_EQ(item->highlighted, 1);
    EXPECT_EQ(list.highlightIn(1000, 1000, 2000, 2000), nullptr);
}

TEST_F(ItemListTest, DestructorErasesAndDeletesEveryItem)
{
    int deletions = 0;
    {
        ItemList list;
        for (int i = 0; i < 3; ++i)
            static_cast<CountingItem*>(list.add(std::make_unique<CountingItem>(0, 0, 1, 1)))->deletions = &deletions;
    }
    EXPECT_EQ(deletions, 3);

    // A long list is taken down without deep recursion.
    auto big = std::make_unique<ItemList>();
    for (int i = 0; i < 300000; ++i) big->add(std::make_unique<ConicItem>(0, 0, 1));
    big.reset();
}

} // namespace
