#pragma once
// The editor's working directories and the paths of the last boards loaded and saved, with their
// fixed buffer sizes, start values and a reset.
#include <cstddef>

namespace boardfile {

inline constexpr std::size_t directorySize = 30;  // characters, the terminating zero included
inline constexpr std::size_t pathSize = 80;       // characters, the terminating zero included

extern char fileDirectory[directorySize];       // where LOAD PCB and SAVE PCB browse first
extern char componentDirectory[directorySize];  // kept and edited by DIRECTORIES only
extern char loadPath[pathSize];                 // full path of the last board chosen for loading
extern char savePath[pathSize];                 // full path of the last board chosen for saving

// Empties all four.
void resetWorkingPaths();

// Sets both working directories to the directory the editor starts in, as the current-directory
// service gives it (drive, colon, backslash and path). A directory that does not fit with its
// terminating zero is not stored: both stay empty.
void startWorkingDirectories(const char* currentDirectory);

// The browse mask of LOAD PCB and SAVE PCB: `fileDirectory` followed by "*.PCB". A directory that
// does not end in a backslash or a drive's colon gets a backslash before the pattern, so that
// "C:\BOARDS" browses "C:\BOARDS\*.PCB" and not the root for names starting with "BOARDS".
// `mask` holds `pathSize` characters.
void buildBoardMask(char (&mask)[pathSize]);

} // namespace boardfile
