/*
 * Holds the working directories and the last board paths in fixed zero-terminated buffers.
 * startWorkingDirectories fills both directories, and buildBoardMask builds the browse pattern
 * from fileDirectory.
 */
#include "boardfile/WorkingPaths.h"

#include <cstdio>
#include <cstring>

namespace boardfile {

char fileDirectory[directorySize] = "";
char componentDirectory[directorySize] = "";
char loadPath[pathSize] = "";
char savePath[pathSize] = "";

void resetWorkingPaths()
{
    fileDirectory[0] = '\0';
    componentDirectory[0] = '\0';
    loadPath[0] = '\0';
    savePath[0] = '\0';
}

void startWorkingDirectories(const char* currentDirectory)
{
    fileDirectory[0] = '\0';
    componentDirectory[0] = '\0';
    if (!currentDirectory || std::strlen(currentDirectory) >= directorySize) return;
    std::strcpy(fileDirectory, currentDirectory);
    std::strcpy(componentDirectory, currentDirectory);
}

void buildBoardMask(char (&mask)[pathSize])
{
    const std::size_t length = std::strlen(fileDirectory);
    // An empty directory counts as ended, so the mask is then just "*.PCB"; snprintf cuts a mask
    // that is longer than pathSize characters.
    const bool ended = length == 0 || fileDirectory[length - 1] == '\\' || fileDirectory[length - 1] == ':';
    std::snprintf(mask, pathSize, "%s%s*.PCB", fileDirectory, ended ? "" : "\\");
}

} // namespace boardfile
