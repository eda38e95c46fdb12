#pragma once
// Writes a board in the board-file form: the block of every item in list order (each item writes
// its own, a complex with its members), then the end word.
class ItemList;
class TextStream;

void writeBoard(const ItemList& items, TextStream& out);
