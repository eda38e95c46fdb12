/*
 * Keeps one process-wide DriveState that maps drive letters to host directories and holds each
 * drive's current directory as upper-case components. The first query through startDrives fills
 * it. resolvePath turns a DOS path into components against the named or current drive and its
 * current directory, then walks the host directories with findHostName to find their host spelling
 * without regard to case. changeDirectory and the file calls build on that result. resetDrives
 * closes every open file before clearing the state.
 */
#include "platform/dos/Drives.h"

#include "platform/dos/DosError.h"
#include "platform/dos/DosNames.h"
#include "platform/dos/Files.h"
#include "platform/dos/HostDirectory.h"

#include <array>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace dos {

namespace {

struct DriveState {
    // Stays false until resetDrives runs; startDrives tests it.
    bool started = false;
    std::array<std::string, driveCount> hostDirs;
    // An empty vector stands for the root.
    std::array<std::vector<std::string>, driveCount> currentDirs; // components, upper case
    int current = driveC;
};

DriveState drives;

void startDrives()
{
    if (!drives.started)
        resetDrives();
}

std::string absoluteHostDir(std::string dir)
{
    if (dir.empty())
        return dir;
    // realpath makes the directory absolute; when it fails, the path is kept as given.
    if (char* real = realpath(dir.c_str(), nullptr)) {
        dir = real;
        std::free(real);
    }
    // Trailing slashes are trimmed, but "/" itself is kept.
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

std::string startDirectory()
{
    char buffer[4096];
    // Falls back to "." when getcwd fails, for example when the path is longer than the buffer.
    return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string(".");
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// Drive 2 with {"PCB","LIB"} gives "C:\PCB\LIB"; with no parts it gives "C:\".
std::string joinDos(int drive, const std::vector<std::string>& parts)
{
    std::string out;
    out.push_back(char('A' + drive));
    out += ":\\";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i != 0)
            out += '\\';
        out += parts[i];
    }
    return out;
}

bool isHostDirectory(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

void resetDrives(std::string_view setting)
{
    closeAllFiles();
    // A fresh state leaves every drive unmapped, every current directory at its root, and C:
    // current.
    drives = DriveState{};
    drives.started = true;
    size_t pos = 0;
    // The `<=` lets the text after the last ';' be read too; pos then reaches size + 1 and the
    // loop ends. "C=/a;D=/b" maps C: and D:.
    while (pos <= setting.size()) {
        size_t end = setting.find(';', pos);
        if (end == std::string_view::npos)
            end = setting.size();
        std::string_view item = setting.substr(pos, end - pos);
        pos = end + 1;
        // An item needs a letter, '=' and at least one character of directory, or it is skipped. A
        // later item for the same letter replaces an earlier one.
        if (item.size() < 3 || item[1] != '=')
            continue;
        char letter = upperCase(item.substr(0, 1))[0];
        if (letter < 'A' || letter > 'Z')
            continue;
        drives.hostDirs[letter - 'A'] = absoluteHostDir(std::string(item.substr(2)));
    }
}

void resetDrives()
{
    const char* setting = std::getenv("CARVIX_DRIVES");
    // A variable that is set but empty counts as unset, and then only C: is mapped.
    if (setting != nullptr && *setting != '\0')
        resetDrives(setting);
    else
        resetDrives("C=" + absoluteHostDir(startDirectory()));
}

bool driveExists(int drive)
{
    startDrives();
    return drive >= 0 && drive < driveCount && !drives.hostDirs[drive].empty();
}

std::string driveHostDirectory(int drive) { return driveExists(drive) ? drives.hostDirs[drive] : ""; }

int currentDrive()
{
    startDrives();
    return drives.current;
}

int setCurrentDrive(int drive)
{
    if (!driveExists(drive))
        return error::invalidDrive;
    drives.current = drive;
    return error::none;
}

int currentDirectory(int drive, std::string& directory)
{
    if (!driveExists(drive))
        return error::invalidDrive;
    // Dropping the first two characters removes "C:" but keeps the leading "\": "\" at the root,
    // "\PCB\LIB" below it.
    directory = joinDos(drive, drives.currentDirs[drive]).substr(2);
    return error::none;
}

std::string ResolvedPath::hostPath() const
{
    if (name.empty())
        return hostDir;
    // With no host entry found, the name is used as given, so a new file is created in the
    // caller's case.
    return hostDir + "/" + (hostName.empty() ? name : hostName);
}

ResolvedPath resolvePath(std::string_view path, bool lastMayBePattern)
{
    startDrives();
    ResolvedPath result;
    result.drive = drives.current;
    if (path.size() >= 2 && path[1] == ':') {
        char letter = upperCase(path.substr(0, 1))[0];
        // A prefix that is not a letter gives drive -1, which driveExists refuses, so it becomes
        // pathNotFound.
        result.drive = letter >= 'A' && letter <= 'Z' ? letter - 'A' : -1;
        path.remove_prefix(2);
    }
    if (!driveExists(result.drive)) {
        result.error = error::pathNotFound;
        return result;
    }

    // The DOS components, with "." and ".." taken out; the last one keeps its case.
    std::vector<std::string> parts;
    // A path without a leading separator starts from the named drive's current directory; "D:SUB"
    // starts from D:'s.
    if (path.empty() || !isSeparator(path[0]))
        parts = drives.currentDirs[result.drive];
    std::vector<std::string> given;
    size_t pos = 0;
    while (pos < path.size()) {
        size_t end = pos;
        while (end < path.size() && !isSeparator(path[end]))
            ++end;
        // Empty components from doubled or trailing separators are dropped, so "\\PCB\\" yields
        // one component.
        if (end > pos)
            given.emplace_back(path.substr(pos, end - pos));
        pos = end + 1;
    }
    for (size_t i = 0; i < given.size(); ++i) {
        const std::string& part = given[i];
        bool last = i + 1 == given.size();
        if (part == ".")
            continue;
        if (part == "..") {
            // ".." at the root is an error rather than staying at the root.
            if (parts.empty()) {
                result.error = error::pathNotFound;
                return result;
            }
            parts.pop_back();
            continue;
        }
        // Only the last component may hold wildcards. A bad last component gives fileNotFound, a
        // bad directory gives pathNotFound.
        bool valid = last && lastMayBePattern ? isValidPattern(part) : isValidName(part);
        if (!valid) {
            result.error = last ? error::fileNotFound : error::pathNotFound;
            return result;
        }
        // The last component keeps its case so that hostPath can create it as given.
        parts.push_back(last ? part : upperCase(part));
    }

    // The directories on the host, then the last component.
    std::string hostDir = drives.hostDirs[result.drive];
    // Every component but the last must already be a host directory.
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        std::string hostName = findHostName(hostDir, parts[i]);
        if (hostName.empty() || !isHostDirectory(hostDir + "/" + hostName)) {
            result.error = error::pathNotFound;
            return result;
        }
        hostDir += "/" + hostName;
    }
    result.hostDir = hostDir;
    if (!parts.empty()) {
        result.name = parts.back();
        // A pattern is not looked up, so its hostName stays empty and exists() is false.
        if (!lastMayBePattern || (result.name.find_first_of("*?") == std::string::npos))
            result.hostName = findHostName(hostDir, result.name);
        // The name is copied to `name` first, and only then upper-cased for dosPath.
        parts.back() = upperCase(parts.back());
    }
    result.dosPath = joinDos(result.drive, parts);
    return result;
}

int changeDirectory(std::string_view path)
{
    ResolvedPath r = resolvePath(path);
    if (r.error != 0)
        return r.error;
    // A root passes, since an empty name exists and hostPath is the drive's directory.
    if (!r.exists() || !isHostDirectory(r.hostPath()))
        return error::pathNotFound;
    std::vector<std::string> parts;
    // Dropping "C:\" and splitting at '\' rebuilds the upper-case components. At the root nothing
    // remains and the list is empty.
    std::string_view rest = std::string_view(r.dosPath).substr(3);
    size_t pos = 0;
    while (pos < rest.size()) {
        size_t end = rest.find('\\', pos);
        if (end == std::string_view::npos)
            end = rest.size();
        parts.emplace_back(rest.substr(pos, end - pos));
        pos = end + 1;
    }
    drives.currentDirs[r.drive] = std::move(parts);
    return error::none;
}

uint32_t freeDiskSpace(int drive)
{
    if (!driveExists(drive))
        return 0;
    struct statvfs fs {};
    if (statvfs(drives.hostDirs[drive].c_str(), &fs) != 0)
        return 0;
    // 65535 * 32768 = 2147450880 bytes, which still fits in uint32_t.
    constexpr uint64_t mostDosReports = 65535ull * 32768ull;
    // f_bavail counts the blocks available to unprivileged users, in units of f_frsize.
    uint64_t bytes = uint64_t(fs.f_bavail) * uint64_t(fs.f_frsize);
    return uint32_t(bytes > mostDosReports ? mostDosReports : bytes);
}

} // namespace dos
