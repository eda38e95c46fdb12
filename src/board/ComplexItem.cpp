/*
 * Implements the complex as a reference point plus a member list it owns. Moving and spare pass
 * each call on to every member, and the corner queries fold the members' corners and store the
 * result in the box fields. Clone and swapState mirror the member list node for node, so the
 * members of a clone pair up in order with those of the original.
 */
#include "board/ComplexItem.h"

#include <algorithm>
#include <utility>

namespace board {

ComplexItem::ComplexItem(int16_t x, int16_t y)
    : x(x), y(y), members_(std::make_unique<ItemList>())
{
}

void ComplexItem::setName(const char* name)
{
    if (name)
        name_ = std::make_unique<std::string>(name);
    else
        name_.reset();
}

void ComplexItem::setPoint(int16_t px, int16_t py) { x = px, y = py; }

void ComplexItem::moveBy(int16_t dx, int16_t dy)
{
    x = wrap16(x + dx), y = wrap16(y + dy);
    for (ItemNode* node = members_->head(); node; node = node->next.get()) node->item->moveBy(dx, dy);
}

void ComplexItem::spare(int16_t a, int16_t b)
{
    for (ItemNode* node = members_->head(); node; node = node->next.get()) node->item->spare(a, b);
}

BoardPoint ComplexItem::minCorner()
{
    // Starts at the largest int16 so that any member corner is lower; with no members the result
    // stays (32767, 32767).
    BoardPoint low{32767, 32767};
    for (ItemNode* node = members_->head(); node; node = node->next.get()) {
        BoardPoint corner = node->item->minCorner();
        low.x = std::min(low.x, corner.x);
        low.y = std::min(low.y, corner.y);
    }
    boxMinX = low.x, boxMinY = low.y;
    return low;
}

BoardPoint ComplexItem::maxCorner()
{
    // Starts at (0, 0), so an axis on which every member lies below zero reports 0: a single
    // member reaching (-5, -5) gives (0, 0).
    BoardPoint high{0, 0};
    for (ItemNode* node = members_->head(); node; node = node->next.get()) {
        BoardPoint corner = node->item->maxCorner();
        high.x = std::max(high.x, corner.x);
        high.y = std::max(high.y, corner.y);
    }
    boxMaxX = high.x, boxMaxY = high.y;
    return high;
}

std::unique_ptr<BoardItem> ComplexItem::clone() const
{
    auto copy = std::make_unique<ComplexItem>(x, y);
    cloneBaseInto(*copy);
    copy->boxMinX = boxMinX, copy->boxMinY = boxMinY;
    copy->boxMaxX = boxMaxX, copy->boxMaxY = boxMaxY;
    copy->setName(name());
    // The members in their own order, each after the one copied before it.
    ItemNode* last = nullptr;
    for (const ItemNode* node = members_->head(); node; node = node->next.get()) {
        auto member = std::make_unique<ItemNode>();
        member->item = node->item->clone();
        copy->members_->linkAfter(last, std::move(member));
        // The node just linked is the next of last, or the head when last is null; following it
        // keeps the copies in the original order rather than reversed.
        last = last ? last->next.get() : copy->members_->head();
    }
    return copy;
}

void ComplexItem::swapState(BoardItem& other)
{
    BoardItem::swapState(other);
    auto& o = static_cast<ComplexItem&>(other);
    std::swap(x, o.x), std::swap(y, o.y);
    std::swap(boxMinX, o.boxMinX), std::swap(boxMinY, o.boxMinY);
    std::swap(boxMaxX, o.boxMaxX), std::swap(boxMaxY, o.boxMaxY);
    name_.swap(o.name_);
    // A clone has the same members in the same order: they exchange their fields pair by pair.
    ItemNode* theirs = o.members_->head();
    // The walk stops at the end of either list.
    for (ItemNode* mine = members_->head(); mine && theirs; mine = mine->next.get(), theirs = theirs->next.get())
        mine->item->swapState(*theirs->item);
}

} // namespace board
