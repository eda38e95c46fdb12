#include "boardfile/BoardLoader.h"

#include "boardfile/BoardFile.h"
#include "boardfile/Parser.h"
#include "boardfile/Scanner.h"

void (*boardLoadRedraw)() = nullptr;

bool loadBoard(const char* path, ItemList& target)
{
    std::optional<ReadResult> result = loadBoardFile(path, target, true);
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
