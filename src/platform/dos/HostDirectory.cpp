/*
 * Presents host directory entries the way DOS sees them. listHostDirectory and findHostName
 * consider only names that pass isValidName. fillFromStat turns stat information into DOS
 * attributes, a size and a packed date and time. findHostName is how a DOS name is mapped to the
 * host's spelling of it.
 */
#include "platform/dos/HostDirectory.h"

#include "platform/dos/DosNames.h"

#include <algorithm>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

namespace {

void fillFromStat(const std::string& path, const struct stat& st, HostEntry& entry)
{
    // Every file gets archive; a directory gets directory and not archive.
    entry.attributes = S_ISDIR(st.st_mode) ? attribute::directory : attribute::archive;
    // Read-only comes from whether the running user may write the entry, not from its mode bits.
    if (::access(path.c_str(), W_OK) != 0)
        entry.attributes |= attribute::readOnly;
    // Sizes above 4 GiB are capped at 0xFFFFFFFF.
    entry.size = S_ISDIR(st.st_mode) ? 0
                 : uint64_t(st.st_size) > 0xFFFFFFFFu ? 0xFFFFFFFFu
                                                      : uint32_t(st.st_size);
    std::tm t{};
    time_t seconds = st.st_mtime;
    localtime_r(&seconds, &t);
    // The year field has 7 bits counted from 1980, so years are clamped to 1980–2107. 15 June 1995
    // packs as 15<<9 | 6<<5 | 15 = 7887. Seconds are halved.
    int year = std::clamp(t.tm_year + 1900, 1980, 2107);
    entry.date = uint16_t((year - 1980) << 9 | (t.tm_mon + 1) << 5 | t.tm_mday);
    entry.time = uint16_t(t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec / 2);
}

} // namespace

bool describeHostPath(const std::string& hostPath, HostEntry& entry)
{
    struct stat st {};
    // stat follows links, so a link is described by its target.
    if (stat(hostPath.c_str(), &st) != 0)
        return false;
    fillFromStat(hostPath, st, entry);
    return true;
}

std::vector<HostEntry> listHostDirectory(const std::string& hostDir)
{
    std::vector<HostEntry> entries;
    DIR* dir = opendir(hostDir.c_str());
    if (dir == nullptr)
        return entries;
    while (dirent* d = readdir(dir)) {
        std::string name = d->d_name;
        if (!isValidName(name))
            continue;
        HostEntry entry;
        entry.hostName = name;
        std::string path = hostDir + "/" + name;
        struct stat st {};
        if (stat(path.c_str(), &st) != 0)
            continue;
        // Because stat follows links, dangling links fail above. Devices, FIFOs and other non-file
        // entries are skipped here.
        if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode))
            continue;
        fillFromStat(path, st, entry);
        entries.push_back(std::move(entry));
    }
    closedir(dir);
    // Sorting by host name in byte order gives a listing that does not depend on readdir's order.
    std::sort(entries.begin(), entries.end(),
              [](const HostEntry& a, const HostEntry& b) { return a.hostName < b.hostName; });
    return entries;
}

std::string findHostName(const std::string& hostDir, std::string_view name)
{
    std::string wanted = upperCase(name);
    std::string found;
    DIR* dir = opendir(hostDir.c_str());
    if (dir == nullptr)
        return found;
    while (dirent* d = readdir(dir)) {
        std::string candidate = d->d_name;
        if (!isValidName(candidate) || upperCase(candidate) != wanted)
            continue;
        // An exact match wins at once. Otherwise the smallest byte-order match is kept: for
        // "readme", "README" beats "ReadMe" because 'E' < 'e'.
        if (candidate == name) {
            found = candidate;
            break;
        }
        if (found.empty() || candidate < found)
            found = candidate;
    }
    closedir(dir);
    return found;
}

} // namespace dos
