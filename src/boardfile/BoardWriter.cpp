#include "boardfile/BoardWriter.h"

#include "board/ItemList.h"
#include "board/TextStream.h"

namespace boardfile {

using board::ItemList;
using board::TextStream;

void writeBoard(const ItemList& items, TextStream& out)
{
    items.writeAll(out);
    out.put("QUIT\n");
}

} // namespace boardfile
