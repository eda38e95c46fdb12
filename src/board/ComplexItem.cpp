#include "board/ComplexItem.h"

#include "board/TextStream.h"

#include <algorithm>

ComplexItem::ComplexItem(int16_t x, int16_t y)
    : x(x), y(y), m_members(std::make_unique<ItemList>())
{
}

void ComplexItem::setName(const char* name)
{
    if (name)
        m_name = std::make_unique<std::string>(name);
    else
        m_name.reset();
}

void ComplexItem::setPoint(int16_t px, int16_t py) { x = px, y = py; }

void ComplexItem::moveBy(int16_t dx, int16_t dy)
{
    x = wrap16(x + dx), y = wrap16(y + dy);
    for (ItemNode* node = m_members->head(); node; node = node->next.get()) node->item->moveBy(dx, dy);
}

void ComplexItem::write(TextStream& out) const
{
    out.put("complex { \n");
    BoardItem::write(out);
    out.print("position %d %d\n", x, y);
    if (m_name) out.print("name \"%s\"\n", m_name->c_str());
    m_members->writeAll(out);
    out.put("}\n");
}

void ComplexItem::spare(int16_t a, int16_t b)
{
    for (ItemNode* node = m_members->head(); node; node = node->next.get()) node->item->spare(a, b);
}

BoardPoint ComplexItem::minCorner()
{
    BoardPoint low{32767, 32767};
    for (ItemNode* node = m_members->head(); node; node = node->next.get()) {
        BoardPoint corner = node->item->minCorner();
        low.x = std::min(low.x, corner.x);
        low.y = std::min(low.y, corner.y);
    }
    boxMinX = low.x, boxMinY = low.y;
    return low;
}

BoardPoint ComplexItem::maxCorner()
{
    BoardPoint high{0, 0};
    for (ItemNode* node = m_members->head(); node; node = node->next.get()) {
        BoardPoint corner = node->item->maxCorner();
        high.x = std::max(high.x, corner.x);
        high.y = std::max(high.y, corner.y);
    }
    boxMaxX = high.x, boxMaxY = high.y;
    return high;
}
