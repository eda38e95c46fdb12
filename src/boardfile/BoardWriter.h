#pragma once

namespace board { class ItemList; }
namespace board { class TextStream; }

namespace boardfile {

// Writes a board in the board-file form: the block of every item in list order (each item writes
// its own, a complex with its members), then the end word.
void writeBoard(const board::ItemList& items, board::TextStream& out);

} // namespace boardfile
