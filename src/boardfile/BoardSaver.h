#pragma once
// The editor's saving of the board: the old file at the path is replaced only by a complete new
// one. The board is written to a new file beside the target, every write is checked, the new file
// is forced to the disk and closed, and only then takes the target's name. Whatever goes wrong
// leaves the old file as it was and removes the new one.
#include "board/ItemList.h"

#include <string>

// Saves `items` to `path` (mapped onto the host by boardHostPath, BoardLoader.h) in the board-file form (lines ending in carriage return and line feed,
// the end word QUIT last). When the new file cannot be made: "Unable to open: %s"; when a write,
// the flush, the close or the renaming fails: "Unable to write: %s"; both through the message
// routine of the parser's reports, with the path. Returns true when the file at `path` holds the
// board.
bool saveBoard(const char* path, const ItemList& items = boardList);

// The name of the new file written beside `path`: the same directory and name with the extension
// "$$$" (or "$$0" to "$$9" for the attempt numbers 1 to 10). Empty when `attempt` is above 10.
std::string sideFileName(const char* path, int attempt);
