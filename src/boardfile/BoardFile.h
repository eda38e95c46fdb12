#pragma once
// Loading a board from a file and saving one to a file: what the editor's file commands and
// Plotwell call. The messages that go with a failure are the callers'.
#include "board/ItemList.h"
#include "boardfile/Parser.h"

#include <optional>

// Points the scanner at the open descriptor, restarts it and parses into `target`.
ReadResult loadBoardFrom(int fd, ItemList& target = boardList, bool drawItems = true);

// Opens the file at `path` and loads it as loadBoardFrom does; nothing when it cannot be opened.
std::optional<ReadResult> loadBoardFile(const char* path, ItemList& target = boardList,
                                        bool drawItems = true);

// Writes the board to `path`, created or emptied, lines ending in carriage return and line feed.
// False when the file cannot be created or not all of it could be written.
bool saveBoardFile(const char* path, const ItemList& items);
