#pragma once
// The editor's loader: reads a board file into the board, adding to what is there, reports every
// failure through the message routine of the parser's reports and keeps the editor running.
#include "board/ItemList.h"

#include <string>

namespace boardfile {

// Where the file a path names lies on the host: the editor's paths are DOS paths, which its drives
// map onto host directories. An empty result means no such place (the directory is missing or the
// drive does not exist). None: the path is the host path.
extern std::string (*boardHostPath)(const char* path);

// What the editor does when a load has ended: show the current view anew with the board in it.
// None until the editor sets it.
extern void (*boardLoadRedraw)();

// Loads the file at `path` into `target`; the items already there stay and the loaded ones go in
// front of them. A file that cannot be opened gives "Unable to open: %s". A file with errors
// gives the parser's message, a fault of the scanner (a token too long, a failed read) its own
// text, then "Error loading %s"; what was read before the stop stays. Then `boardLoadRedraw`.
// Returns true when the whole file was read.
bool loadBoard(const char* path, board::ItemList& target = board::boardList);

// Both hooks back to none, as at start.
void resetBoardLoader();

} // namespace boardfile
