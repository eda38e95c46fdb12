#include "boardfile/BoardWriter.h"

#include "board/ItemList.h"
#include "board/TextStream.h"

void writeBoard(const ItemList& items, TextStream& out)
{
    items.writeAll(out);
    out.put("QUIT\n");
}
