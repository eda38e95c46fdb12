#pragma once
// A named group of board items, such as a component's footprint: a reference point, an optional
// name and a member list of its own. Operations on the complex pass on to its members.
#include "board/BoardItem.h"
#include "board/ItemList.h"

#include <memory>
#include <string>

namespace board {

class ComplexItem : public BoardItem {
public:
    ItemKind kind() const override { return ItemKind::complex; }
    std::unique_ptr<BoardItem> clone() const override;
    void swapState(BoardItem& other) override;
    ComplexItem(int16_t x, int16_t y);

    int16_t x, y;
    int16_t boxMinX = 0, boxMinY = 0;  // the box as last computed by minCorner and maxCorner
    int16_t boxMaxX = 0, boxMaxY = 0;

    ItemList& members() { return *members_; }
    const ItemList& members() const { return *members_; }
    const char* name() const { return name_ ? name_->c_str() : nullptr; }
    void setName(const char* name);

    BoardItem* addMember(std::unique_ptr<BoardItem> item) { return members_->add(std::move(item)); }
    void removeMember(BoardItem* item) { members_->remove(item, true); }

    void setPoint(int16_t x, int16_t y) override;
    void moveBy(int16_t dx, int16_t dy) override;
    void spare(int16_t a, int16_t b) override;
    BoardPoint minCorner() override;
    BoardPoint maxCorner() override;

private:
    std::unique_ptr<ItemList> members_;
    std::unique_ptr<std::string> name_;
};

} // namespace board
