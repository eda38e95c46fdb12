// The file browser's directory reading, on the DOS directory services of the platform.
#include "toolkit/browser/DirEntry.h"

#include "platform/dos/DirectorySearch.h"
#include "platform/dos/DosError.h"
#include "platform/dos/Drives.h"

namespace toolkit::browserDos {

void search(const std::string& path, uint8_t attributes,
            const std::function<void(const std::string& name, uint8_t attributes)>& found)
{
    dos::FindData data;
    // findFirst starts the search and findNext continues it. Any non-zero status, including the
    // first one, ends the loop, so a path that cannot be searched calls found not at all.
    for (int status = dos::findFirst(path, attributes, data); status == 0; status = dos::findNext(data))
        found(data.name, data.attributes);
}

// The drive number counts up from 0 at A, so 2 becomes 'C'.
char currentDrive() { return char('A' + dos::currentDrive()); }

std::string currentDirectory(char drive)
{
    std::string directory;
    // The letter is turned back into a number counted from 0. A failed lookup gives "", the same
    // as the root.
    if (dos::currentDirectory(drive - 'A', directory) != 0) return "";
    while (!directory.empty() && directory.front() == '\\') directory.erase(0, 1);
    while (!directory.empty() && directory.back() == '\\') directory.pop_back();
    return directory;
}

} // namespace toolkit::browserDos
