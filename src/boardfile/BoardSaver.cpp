/*
 * Saves the board for the editor. The path goes through the loader's host-path hook, and
 * saveBoardFile's result becomes a message that names the path as it was given.
 */
#include "boardfile/BoardSaver.h"

#include "boardfile/BoardFile.h"
#include "boardfile/BoardLoader.h"
#include "boardfile/Parser.h"

#include <string>

namespace boardfile {

using board::ItemList;

bool saveBoard(const char* path, const ItemList& items)
{
    const std::string hostPath = boardHostPath ? boardHostPath(path) : std::string(path);
    // An empty mapped path is reported as cannotOpen.
    const SaveResult result = hostPath.empty() ? SaveResult::cannotOpen : saveBoardFile(hostPath.c_str(), items);
    if (result == SaveResult::cannotOpen) reportMessage("Unable to open: %s", path);
    else if (result == SaveResult::cannotWrite) reportMessage("Unable to write: %s", path);
    return result == SaveResult::saved;
}

} // namespace boardfile
