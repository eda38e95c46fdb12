#pragma once
// Writing board-file text, beside the parser that reads it: the block of each kind of item, a
// complex with its members' blocks inside, and a whole board ending in the end word.

namespace board { class BoardItem; }
namespace board { class ItemList; }

namespace boardfile {

class TextStream;

// The item's block: its keyword and "{", the " LEVEL" line, the item's own lines, then "}".
void writeItem(const board::BoardItem& item, TextStream& out);

// The block of every item of the list, in list order.
void writeItems(const board::ItemList& items, TextStream& out);

// A board in the board-file form: the blocks of its items, then the end word.
void writeBoard(const board::ItemList& items, TextStream& out);

} // namespace boardfile
