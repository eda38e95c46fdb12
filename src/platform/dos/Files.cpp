/*
 * Maps DOS handles to host descriptors in a fixed table indexed by handle, where a free slot holds
 * -1. Path calls go through resolvePath, turn its error or a missing entry into a DOS error, and
 * open through openHost, which takes the lowest free handle from firstFileHandle up. Handle calls
 * look up the descriptor and translate errno with errorFromHost. The identity calls let a caller
 * recognise a file later by device and inode, and delete it only while the path still names that
 * file.
 */
#include "platform/dos/Files.h"

#include "platform/dos/DosError.h"
#include "platform/dos/Drives.h"
#include "platform/dos/HostDirectory.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

namespace {

// Host descriptors of the open handles; -1 where a handle is free.
std::array<int, handleLimit> openHandles = [] {
    std::array<int, handleLimit> a{};
    a.fill(-1);
    return a;
}();

// Each caller picks the fallback that fits its operation: accessDenied for opening and deleting,
// readFault or writeFault for input and output.
int errorFromHost(int err, int fallback)
{
    switch (err) {
    case ENOENT: return error::fileNotFound;
    case ENOTDIR: return error::pathNotFound;
    case EBADF: // a handle used against its access mode
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case EEXIST:
    case ENOTEMPTY: return error::accessDenied;
    case EMFILE:
    case ENFILE: return error::tooManyOpenFiles;
    case ENOSPC: return error::diskFull;
    case EXDEV: return error::notSameDevice;
    default: return fallback;
    }
}

int freeHandle()
{
    // The search starts at firstFileHandle, so handles 0 to 4 are never handed out, and the lowest
    // free handle is returned.
    for (int h = firstFileHandle; h < handleLimit; ++h)
        if (openHandles[h] < 0)
            return h;
    return -1;
}

// Handles outside the table, negative ones included, look free, so callers report invalidHandle.
int descriptor(int handle) { return handle >= 0 && handle < handleLimit ? openHandles[handle] : -1; }

bool isDirectory(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int openHost(const std::string& path, int flags, int& handle)
{
    // The table is checked before opening, so a full table leaves no host descriptor open.
    int h = freeHandle();
    if (h < 0)
        return error::tooManyOpenFiles;
    // O_CLOEXEC keeps the descriptor out of programs the host process runs. A new file gets 0666
    // less the umask.
    int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0)
        return errorFromHost(errno, error::accessDenied);
    openHandles[h] = fd;
    handle = h;
    return error::none;
}

} // namespace

int openFile(std::string_view path, int accessMode, int& handle)
{
    // Indexed by the DOS access code 0, 1 or 2, in the order of the access constants.
    static constexpr int flags[] = {O_RDONLY, O_WRONLY, O_RDWR};
    if (accessMode < 0 || accessMode > 2)
        return error::invalidAccessCode;
    ResolvedPath r = resolvePath(path);
    if (r.error != 0)
        return r.error;
    // A root or a directory gives accessDenied, and this is checked before a missing file gives
    // fileNotFound.
    if (r.name.empty() || isDirectory(r.hostPath()))
        return error::accessDenied;
    if (!r.exists())
        return error::fileNotFound;
    return openHost(r.hostPath(), flags[accessMode], handle);
}

int createFile(std::string_view path, int& handle)
{
    ResolvedPath r = resolvePath(path);
    // For creation, a bad last name is reported as pathNotFound.
    if (r.error != 0)
        return r.error == error::fileNotFound ? error::pathNotFound : r.error;
    if (r.name.empty() || isDirectory(r.hostPath()))
        return error::accessDenied;
    // For an existing file hostPath uses the host spelling, so "readme.txt" truncates an existing
    // "README.TXT" instead of making a second file.
    return openHost(r.hostPath(), O_RDWR | O_CREAT | O_TRUNC, handle);
}

int createNewFile(std::string_view path, int& handle)
{
    ResolvedPath r = resolvePath(path);
    if (r.error != 0)
        return r.error == error::fileNotFound ? error::pathNotFound : r.error;
    // exists() matches without regard to case, so a name that differs only in case from an entry
    // counts as taken.
    if (r.name.empty() || r.exists())
        return error::accessDenied;
    // O_EXCL refuses any entry of the name, a dangling link included, and never follows one.
    return openHost(r.hostPath(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, handle);
}

int handleIdentity(int handle, FileIdentity& identity)
{
    int fd = descriptor(handle);
    if (fd < 0)
        return error::invalidHandle;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return errorFromHost(errno, error::accessDenied);
    // The identity comes from the open descriptor, so it still names this file after the path
    // changes.
    identity = {uint64_t(st.st_dev), uint64_t(st.st_ino)};
    return error::none;
}

namespace {

// The entry at the path, not followed through a link; false when the path or the entry is not there.
bool entryStatus(std::string_view path, struct stat& st)
{
    ResolvedPath r = resolvePath(path);
    // The entry must resolve to a found host name. lstat then describes a link itself.
    return r.error == 0 && !r.name.empty() && r.exists() && ::lstat(r.hostPath().c_str(), &st) == 0;
}

} // namespace

EntryKind entryKind(std::string_view path)
{
    struct stat st {};
    if (!entryStatus(path, st))
        return EntryKind::none;
    // Since lstat does not follow links, a link to a regular file counts as other.
    return S_ISREG(st.st_mode) ? EntryKind::regularFile : EntryKind::other;
}

bool regularFileIdentity(std::string_view path, FileIdentity& identity)
{
    struct stat st {};
    if (!entryStatus(path, st) || !S_ISREG(st.st_mode))
        return false;
    identity = {uint64_t(st.st_dev), uint64_t(st.st_ino)};
    return true;
}

int deleteOwnFile(std::string_view path, const FileIdentity& identity)
{
    FileIdentity found;
    // A missing entry, a non-regular entry or a different identity all give accessDenied.
    if (!regularFileIdentity(path, found) || !(found == identity))
        return error::accessDenied;
    ResolvedPath r = resolvePath(path);
    return ::unlink(r.hostPath().c_str()) == 0 ? error::none : errorFromHost(errno, error::accessDenied);
}

int readFile(int handle, void* buffer, uint32_t count, uint32_t& done)
{
    done = 0;
    int fd = descriptor(handle);
    if (fd < 0)
        return error::invalidHandle;
    auto* p = static_cast<uint8_t*>(buffer);
    // read may return fewer bytes than asked, so the loop goes on until `count` bytes arrive or
    // end of file (n == 0). EINTR is retried.
    while (done < count) {
        ssize_t n = ::read(fd, p + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // After an error, `done` still holds the bytes read before it.
            return errorFromHost(errno, error::readFault);
        }
        if (n == 0)
            break;
        done += uint32_t(n);
    }
    return error::none;
}

int writeFile(int handle, const void* buffer, uint32_t count, uint32_t& done)
{
    done = 0;
    int fd = descriptor(handle);
    if (fd < 0)
        return error::invalidHandle;
    const auto* p = static_cast<const uint8_t*>(buffer);
    while (done < count) {
        ssize_t n = ::write(fd, p + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // EFBIG counts like a full disk: the bytes written so far stay in `done` and no error
            // is returned.
            if (errno == ENOSPC || errno == EFBIG)
                break; // the disk is full: what fit is written, as DOS does
            return errorFromHost(errno, error::writeFault);
        }
        done += uint32_t(n);
    }
    return error::none;
}

int seekFile(int handle, int32_t offset, int from, uint32_t& position)
{
    int fd = descriptor(handle);
    if (fd < 0)
        return error::invalidHandle;
    static constexpr int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    if (from < 0 || from > 2)
        return error::invalidFunction;
    off_t at = ::lseek(fd, offset, whence[from]);
    // A position before the start makes lseek fail, which gives seekError.
    if (at < 0)
        return error::seekError;
    position = uint32_t(at);
    return error::none;
}

int closeFile(int handle)
{
    int fd = descriptor(handle);
    if (fd < 0)
        return error::invalidHandle;
    // The slot is freed before closing, so the handle is free even when close reports an error.
    openHandles[handle] = -1;
    return ::close(fd) == 0 ? error::none : errorFromHost(errno, error::writeFault);
}

void closeAllFiles()
{
    for (int h = 0; h < handleLimit; ++h)
        if (openHandles[h] >= 0) {
            ::close(openHandles[h]);
            openHandles[h] = -1;
        }
}

int deleteFile(std::string_view path)
{
    ResolvedPath r = resolvePath(path);
    if (r.error != 0)
        return r.error;
    if (!r.exists())
        return error::fileNotFound;
    // A root resolves as existing with an empty name, so it reaches this test and gets
    // accessDenied.
    if (r.name.empty() || isDirectory(r.hostPath()))
        return error::accessDenied;
    HostEntry entry;
    // A file the running user cannot write counts as read-only, and DOS refuses to delete it. The
    // host only needs the directory to be writable.
    if (describeHostPath(r.hostPath(), entry) && (entry.attributes & attribute::readOnly))
        return error::accessDenied;
    return ::unlink(r.hostPath().c_str()) == 0 ? error::none : errorFromHost(errno, error::accessDenied);
}

int renameFile(std::string_view from, std::string_view to)
{
    ResolvedPath a = resolvePath(from);
    if (a.error != 0)
        return a.error;
    if (!a.exists() || a.name.empty())
        return error::fileNotFound;
    ResolvedPath b = resolvePath(to);
    // A bad target name gives accessDenied.
    if (b.error != 0)
        return b.error == error::fileNotFound ? error::accessDenied : b.error;
    // Different DOS drives are refused even when they lie on one host file system.
    if (b.drive != a.drive)
        return error::notSameDevice;
    // An existing target, matched without regard to case, is refused, because the host rename
    // would replace it.
    if (b.name.empty() || b.exists())
        return error::accessDenied;
    return ::rename(a.hostPath().c_str(), b.hostPath().c_str()) == 0
               ? error::none
               : errorFromHost(errno, error::accessDenied);
}

} // namespace dos
