/*
 * Checks a complex item, which owns member items beside a position of its own. Its box is the
 * union of its members' boxes and is also stored in its box fields. Moving it moves every member,
 * down through nested complexes. Writing it nests each member's block inside its own, newest
 * member first.
 */
#include "BoardFixture.h"

#include "board/ComplexItem.h"
#include "board/VectorItem.h"

using board::BoardPoint;
using board::ComplexItem;
using board::PinItem;
using board::PinSize;
using board::VectorItem;
using board::defaultPin;

namespace {

using ComplexItemTest = BoardFixture;

TEST_F(ComplexItemTest, BoxIsTheMembersBoxAndIsStored)
{
    ComplexItem group(0, 0);
    group.addMember(std::make_unique<VectorItem>(10, 10, 20, 20));
    group.addMember(std::make_unique<VectorItem>(30, 5, 40, 15));
    // Minimum x comes from the first member (10) and minimum y from the second (5); the maxima are
    // 40 from the second and 20 from the first.
    EXPECT_EQ(group.minCorner(), (BoardPoint{10, 5}));
    EXPECT_EQ(group.maxCorner(), (BoardPoint{40, 20}));
    EXPECT_EQ(group.boxMinX, 10);
    EXPECT_EQ(group.boxMinY, 5);
    EXPECT_EQ(group.boxMaxX, 40);
    EXPECT_EQ(group.boxMaxY, 20);

    ComplexItem empty(0, 0);
    // With no members the box keeps its starting values: minimum 32767 and maximum 0.
    EXPECT_EQ(empty.minCorner(), (BoardPoint{32767, 32767}));
    EXPECT_EQ(empty.maxCorner(), (BoardPoint{0, 0}));

    ComplexItem negative(0, 0);
    negative.addMember(std::make_unique<VectorItem>(-50, -50, -10, -10));
    // The maximum starts at 0, so a member lying wholly below zero does not lower it.
    EXPECT_EQ(negative.maxCorner(), (BoardPoint{0, 0}));
}

TEST_F(ComplexItemTest, MoveCarriesEveryMember)
{
    ComplexItem group(5, 5);
    auto* a = static_cast<VectorItem*>(group.addMember(std::make_unique<VectorItem>(0, 0, 10, 10)));
    auto* inner = static_cast<ComplexItem*>(group.addMember(std::make_unique<ComplexItem>(1, 1)));
    auto* b = static_cast<PinItem*>(inner->addMember(std::make_unique<PinItem>(50, 60, defaultPin)));
    // Only x shifts here: 5 to 105, the vector's 0 and 10 to 100 and 110, the inner complex's 1 to
    // 101, and its pin's 50 to 150, with y left at 60.
    group.moveBy(100, 0);
    EXPECT_EQ(group.x, 105);
    EXPECT_EQ(a->x1, 100);
    EXPECT_EQ(a->x2, 110);
    EXPECT_EQ(inner->x, 101);
    EXPECT_EQ(b->x, 150);
    EXPECT_EQ(b->y, 60);
}

TEST_F(ComplexItemTest, NestedComplexIsWrittenInsideItsParent)
{
    ComplexItem outer(10, 20);
    outer.setName("U7");
    outer.addMember(std::make_unique<VectorItem>(1, 2, 3, 4));
    auto* inner = static_cast<ComplexItem*>(outer.addMember(std::make_unique<ComplexItem>(5, 6)));
    inner->setLayer(1);
    inner->addMember(std::make_unique<PinItem>(7, 8, PinSize{9, 10, 11}));
    EXPECT_EQ(written(outer),
        "complex { \n LEVEL 3\nposition 10 20\nname \"U7\"\n"
        "complex { \n LEVEL 1\nposition 5 6\n"
        "pin { \n LEVEL 3\nposition 7 8 9 10 11\n}\n"
        "}\n"
        "vector { \n LEVEL 3\nposition 1 2 3 4\n}\n"
        "}\n");
}

} // namespace
