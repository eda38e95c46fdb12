/*
 * Turns board items into board-file text through a TextStream. writeBoard writes each top-level
 * item's block, then QUIT. writeItem picks the lines by kind; for a complex it recurses through
 * writeItems, so the members' blocks sit inside the complex's braces.
 */
#include "boardfile/BoardWriter.h"

#include "board/ComplexItem.h"
#include "board/ConicItem.h"
#include "board/ItemList.h"
#include "board/PinItem.h"
#include "board/TextItem.h"
#include "board/TraceItem.h"
#include "board/VectorItem.h"
#include "boardfile/TextStream.h"

namespace boardfile {

using board::BoardItem;
using board::ComplexItem;
using board::ConicItem;
using board::ItemKind;
using board::ItemList;
using board::ItemNode;
using board::PinItem;
using board::TextItem;
using board::TraceItem;
using board::VectorItem;

namespace {

// Writes the header that every kind shares: the keyword, the opening brace, and the layer on its
// own LEVEL line, which each of the parser's block readers accepts.
void open(const char* keyword, const BoardItem& item, TextStream& out)
{
    out.print("%s { \n", keyword);
    out.print(" LEVEL %d\n", item.layer);
}

} // namespace

void writeItem(const BoardItem& item, TextStream& out)
{
    switch (item.kind()) {
    case ItemKind::vector: {
        const auto& v = static_cast<const VectorItem&>(item);
        open("vector", item, out);
        out.print("position %d %d %d %d\n", v.x1, v.y1, v.x2, v.y2);
        break;
    }
    case ItemKind::trace: {
        const auto& t = static_cast<const TraceItem&>(item);
        open("trace", item, out);
        out.print("position %d %d %d %d\n", t.x1, t.y1, t.x2, t.y2);
        out.print("width %d\n", t.width);
        break;
    }
    case ItemKind::conic: {
        const auto& c = static_cast<const ConicItem&>(item);
        open("conic", item, out);
        out.print("position %d %d %d\n", c.x, c.y, c.radius);
        break;
    }
    case ItemKind::pin: {
        const auto& p = static_cast<const PinItem&>(item);
        open("pin", item, out);
        // Five numbers, in the order the parser's pin reader passes them to setPin.
        out.print("position %d %d %d %d %d\n", p.x, p.y, p.outerX, p.outerY, p.inner);
        break;
    }
    case ItemKind::text: {
        // A text without a string is written with an empty one, which reads back as no lettering.
        const auto& t = static_cast<const TextItem&>(item);
        open("text", item, out);
        out.print("position %d %d\n", t.x, t.y);
        // The parser reads size and angle as the last numbers of the position entry, followed by
        // the string, so these two lines must stay in this order.
        out.print("%d %d \"%s\"\n", t.size, t.angle, t.text() ? t.text() : "");
        break;
    }
    case ItemKind::complex: {
        const auto& k = static_cast<const ComplexItem&>(item);
        open("complex", item, out);
        out.print("position %d %d\n", k.x, k.y);
        // A complex without a name gets no name line, so reading it back never calls setName.
        if (k.name()) out.print("name \"%s\"\n", k.name());
        writeItems(k.members(), out);
        break;
    }
    }
    out.put("}\n");
}

void writeItems(const ItemList& items, TextStream& out)
{
    for (const ItemNode* node = items.head(); node; node = node->next.get()) writeItem(*node->item, out);
}

void writeBoard(const ItemList& items, TextStream& out)
{
    writeItems(items, out);
    out.put("QUIT\n");
}

} // namespace boardfile
