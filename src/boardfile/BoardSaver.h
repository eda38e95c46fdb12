#pragma once
// The editor's saving of the board: saveBoardFile (BoardFile.h) with the editor's paths and
// messages.
#include "board/ItemList.h"

namespace boardfile {

// Saves `items` to `path` (mapped onto the host by boardHostPath, BoardLoader.h). When the target
// is refused or the new file cannot be made: "Unable to open: %s"; when a write,
// the flush, the close or the renaming fails: "Unable to write: %s"; both through the message
// routine of the parser's reports, with the path. Returns true when the file at `path` holds the
// board.
bool saveBoard(const char* path, const board::ItemList& items = board::boardList);

} // namespace boardfile
