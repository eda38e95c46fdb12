#pragma once
// The DOS drives of the emulated PC: letters mapped to host directories by CARVIX_DRIVES
// ("C=/dir;D=/other/dir"; by default C: is the directory the program was started in), the current
// drive (C:), each drive's current directory, path resolution and free space.
#include <cstdint>
#include <string>
#include <string_view>

namespace dos {

inline constexpr int driveCount = 26; // A: is drive 0
inline constexpr int driveC = 2;

// Maps the drives afresh from CARVIX_DRIVES, or from `setting`; every drive's current directory
// goes back to its root, the current drive to C:, and every open file is closed.
void resetDrives();
void resetDrives(std::string_view setting);

bool driveExists(int drive);
// The host directory a drive stands for; empty when it is not mapped.
std::string driveHostDirectory(int drive);

int currentDrive();
// Makes `drive` current; invalidDrive when it does not exist.
int setCurrentDrive(int drive);
// The drive's current directory without the drive, "\" at the root ("\PCB\LIB" below it).
int currentDirectory(int drive, std::string& directory);
// Changes the current directory of the drive the path names (the current drive without one).
int changeDirectory(std::string_view path);

// Bytes free on the drive's host file system, as DOS would report them (at most 65535 clusters of
// 32768 bytes); 0 for a drive that does not exist.
uint32_t freeDiskSpace(int drive);

// A DOS path resolved against the drives: "\" and "/" both separate, "." and ".." are taken out
// (never above the drive's root), every directory is found on the host without regard to case.
struct ResolvedPath {
    int error = 0;
    int drive = 0;
    std::string dosPath;  // "C:\PCB\BOARD.PCB", upper case
    std::string hostDir;  // the host directory that holds the last component
    std::string name;     // the last component as given; empty for a root
    std::string hostName; // the host entry it stands for; empty when there is none

    bool exists() const { return name.empty() || !hostName.empty(); }
    // The host path of the entry, or of the name as given when it does not exist yet.
    std::string hostPath() const;
};

// Resolves `path`. `lastMayBePattern` lets the last component hold wildcards (directory search).
ResolvedPath resolvePath(std::string_view path, bool lastMayBePattern = false);

} // namespace dos
