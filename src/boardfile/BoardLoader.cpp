/*
 * Loads a board file into a list for the editor. The path first goes through the optional
 * host-path hook, then loadBoardFile does the reading, and each outcome is reported through
 * reportMessage before the optional redraw hook runs.
 */
#include "boardfile/BoardLoader.h"

#include "boardfile/BoardFile.h"
#include "boardfile/Parser.h"
#include "boardfile/Scanner.h"

namespace boardfile {

using board::ItemList;

std::string (*boardHostPath)(const char* path) = nullptr;
void (*boardLoadRedraw)() = nullptr;

void resetBoardLoader()
{
    boardHostPath = nullptr;
    boardLoadRedraw = nullptr;
}

bool loadBoard(const char* path, ItemList& target)
{
    const std::string hostPath = boardHostPath ? boardHostPath(path) : std::string(path);
    std::optional<ReadResult> result;
    // An empty mapped path skips the open, so it is reported as a file that cannot be opened.
    if (!hostPath.empty()) result = loadBoardFile(hostPath.c_str(), target, true);
    if (!result) {
        reportMessage("Unable to open: %s", path);
        return false;
    }
    // A scanner fault ends only this load: its text is shown like any other load error.
    if (result->fault != ScannerFault::none) reportMessage("%s", scannerFaultMessage(result->fault));
    if (!result->ok()) reportMessage("Error loading %s", path);
    if (boardLoadRedraw) boardLoadRedraw();
    return result->ok();
}

} // namespace boardfile
