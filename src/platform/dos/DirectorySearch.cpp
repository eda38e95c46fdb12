/*
 * Emulates DOS find first and find next over host directories. findFirst resolves the pattern and
 * gathers every matching entry into data.pending in one pass, then calls findNext for the first
 * one. Each findNext copies the next gathered entry into the DOS-style fields. findFirst must come
 * first on a FindData, since it resets the state findNext walks.
 */
#include "platform/dos/DirectorySearch.h"

#include "platform/dos/DosError.h"
#include "platform/dos/DosNames.h"
#include "platform/dos/Drives.h"

#include <cstring>

namespace dos {

namespace {

constexpr uint8_t selectable = attribute::hidden | attribute::system | attribute::directory;

bool wanted(const HostEntry& entry, uint8_t mask)
{
    // An entry is kept only if it has none of hidden, system or directory outside the mask; with
    // mask 0, directories are dropped.
    return (entry.attributes & selectable & ~mask) == 0;
}

} // namespace

int findFirst(std::string_view pattern, uint8_t attributeMask, FindData& data)
{
    data.pending.clear();
    data.next = 0;
    ResolvedPath r = resolvePath(pattern, true);
    if (r.error != 0)
        return r.error == error::fileNotFound ? error::noMoreFiles : r.error;
    if (r.name.empty())
        return error::noMoreFiles; // a root names no entry
    if (attributeMask == attribute::volumeLabel)
        return error::noMoreFiles; // the emulated drives carry no volume labels

    // A backslash after "C:\" means the path is below the root. "." and ".." take the directory's
    // own description.
    if ((attributeMask & attribute::directory) && r.dosPath.find('\\', 3) != std::string::npos) {
        HostEntry dot;
        if (describeHostPath(r.hostDir, dot)) {
            for (const char* special : {".", ".."})
                if (matchesPattern(special, r.name)) {
                    dot.hostName = special;
                    data.pending.push_back(dot);
                }
        }
    }
    for (HostEntry& entry : listHostDirectory(r.hostDir))
        if (matchesPattern(entry.hostName, r.name) && wanted(entry, attributeMask))
            data.pending.push_back(std::move(entry));
    return findNext(data);
}

int findNext(FindData& data)
{
    if (data.next >= data.pending.size())
        return error::noMoreFiles;
    const HostEntry& entry = data.pending[data.next++];
    data.attributes = entry.attributes;
    data.time = entry.time;
    data.date = entry.date;
    data.size = entry.size;
    std::string name = upperCase(entry.hostName);
    std::memset(data.name, 0, sizeof data.name);
    // At most 12 characters are copied; name[12] stays 0 from the memset.
    std::memcpy(data.name, name.data(), name.size() < 12 ? name.size() : 12);
    return error::none;
}

} // namespace dos
