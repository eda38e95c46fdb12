#pragma once
// DOS file handles: open, create, read, write, seek, close, and deleting and renaming by path.
// Every call returns a DOS error number (0 on success). Handles 0 to 4 are the standard devices
// and are not handed out; at most 20 handles are open.
#include <cstdint>
#include <string_view>

namespace dos {

namespace access {
inline constexpr int readOnly = 0;
inline constexpr int writeOnly = 1;
inline constexpr int readWrite = 2;
} // namespace access

namespace origin {
inline constexpr int start = 0;
inline constexpr int current = 1;
inline constexpr int end = 2;
} // namespace origin

inline constexpr int handleLimit = 20;
inline constexpr int firstFileHandle = 5;

int openFile(std::string_view path, int accessMode, int& handle);
// Creates the file, or empties it when it exists, and opens it for reading and writing. The name
// is created as given; an existing file is found without regard to case.
int createFile(std::string_view path, int& handle);
// DOS's "create new file": creates the file and opens it for reading and writing, but fails with
// accessDenied when the name is taken by anything at all (a file, a directory, a link, even a link
// that leads nowhere), so that it never writes through a name someone else planted.
int createNewFile(std::string_view path, int& handle);
// Reads up to `count` bytes; `done` tells how many came (fewer at the end of the file).
int readFile(int handle, void* buffer, uint32_t count, uint32_t& done);
// Writes `count` bytes; `done` tells how many went. When the disk is full DOS writes what fits and
// reports no error, so a caller checks `done`.
int writeFile(int handle, const void* buffer, uint32_t count, uint32_t& done);
// Moves the file position; `position` is the new position from the start.
int seekFile(int handle, int32_t offset, int from, uint32_t& position);
int closeFile(int handle);
int deleteFile(std::string_view path);
int renameFile(std::string_view from, std::string_view to);

// The host's identity of a file (its device and inode), to know the very file again later.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file open on the handle.
int handleIdentity(int handle, FileIdentity& identity);
// What a path's entry is, the entry itself and not where a link leads.
enum class EntryKind { none, regularFile, other };  // other: a link, directory, FIFO or device
EntryKind entryKind(std::string_view path);
// The identity of the regular file at the path (a link is not followed); false when there is none.
bool regularFileIdentity(std::string_view path, FileIdentity& identity);
// Deletes the file at the path only while it is still the regular file of that identity.
int deleteOwnFile(std::string_view path, const FileIdentity& identity);

// Closes every open handle (drive reset and program exit).
void closeAllFiles();

} // namespace dos
