#pragma once
// Reading a board file into a list and writing a list to a board file: the one way in and the one
// way out that the editor's file commands and Plotwell share. Paths here are host paths; the
// messages that go with a failure are the callers'.
#include "board/ItemList.h"
#include "boardfile/Parser.h"

#include <optional>
#include <string>

namespace boardfile {

// Points the scanner at the open descriptor, restarts it and parses into `target`.
ReadResult loadBoardFrom(int fd, board::ItemList& target = board::boardList, bool drawItems = true);

// Opens the file at `path` and loads it as loadBoardFrom does; nothing when it cannot be opened.
// Only a regular file is read: the open never waits (a FIFO or a device would block it for ever)
// and anything else is refused as a file that cannot be opened.
std::optional<ReadResult> loadBoardFile(const char* path, board::ItemList& target = board::boardList,
                                        bool drawItems = true);

enum class SaveResult {
    saved,
    cannotOpen,   // the target may not be written, or the new file cannot be made
    cannotWrite,  // a write, the flush, the close or the renaming failed
};

// Writes the board to `path` in the board-file form (lines ending in carriage return and line
// feed, the end word QUIT last). The old file at the path is replaced only by a complete new one:
// the board goes, as it is written, into a new file beside the target; every write is checked,
// the new file is forced to the disk and closed, and only then takes the target's name. Whatever
// goes wrong leaves the old file as it was and removes the new one. A target that is not a
// regular file, or that is read-only (no write permission for its owner, or none for this
// process), is refused. The new file keeps the old one's permission bits, and its owner and group
// where the process may set them.
SaveResult saveBoardFile(const char* path, const board::ItemList& items);

// The name of the new file written beside `path`: the same directory and name with the extension
// "$$$" (or "$$0" to "$$9" for the attempt numbers 1 to 10). Empty when `attempt` is above 10.
std::string sideFileName(const char* path, int attempt);

} // namespace boardfile
