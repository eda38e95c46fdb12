#include "boardfile/BoardFile.h"

#include "board/HeapPages.h"
#include "boardfile/BoardWriter.h"
#include "boardfile/Scanner.h"
#include "boardfile/TextStream.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace boardfile {

using board::ItemList;

namespace {

// Where the directory part of a path ends: after its last separator or its drive's colon.
std::size_t nameStart(const std::string& path)
{
    const std::size_t separator = path.find_last_of("\\/:");
    return separator == std::string::npos ? 0 : separator + 1;
}

// Makes the side file, failing when the name is taken, so that no file of the user's is ever
// overwritten; the next name is tried then.
int createSideFile(const char* path, std::string& name)
{
    for (int attempt = 0; attempt <= 10; ++attempt) {
        name = sideFileName(path, attempt);
        if (name.empty()) break;
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    return -1;
}

// What is at the target now: nothing, a file that may be replaced (its status in `old`), or one
// that may not.
enum class Target { absent, replaceable, refused };

Target examineTarget(const char* path, struct stat& old)
{
    if (::stat(path, &old) != 0) return errno == ENOENT ? Target::absent : Target::refused;
    if (!S_ISREG(old.st_mode)) return Target::refused;
    // Read-only as DOS knows it: no write permission for the owner, whoever runs the program.
    if (!(old.st_mode & S_IWUSR) || ::access(path, W_OK) != 0) return Target::refused;
    return Target::replaceable;
}

}  // namespace

ReadResult loadBoardFrom(int fd, ItemList& target, bool drawItems)
{
    scannerInput = fd;
    resetScanner();
    return readBoard(target, drawItems);
}

std::optional<ReadResult> loadBoardFile(const char* path, ItemList& target, bool drawItems)
{
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    // The items of a board take about three times its file's size in memory (with their list nodes, and
    // in the editor its history and index): that much heap is set ready in large pages.
    board::reserveLargeHeapPages(std::size_t(status.st_size) * 3);
    ReadResult result = loadBoardFrom(fd, target, drawItems);
    ::close(fd);
    return result;
}

SaveResult saveBoardFile(const char* path, const ItemList& items)
{
    struct stat old {};
    const Target target = examineTarget(path, old);
    if (target == Target::refused) return SaveResult::cannotOpen;
    std::string side;
    const int fd = createSideFile(path, side);
    if (fd < 0) return SaveResult::cannotOpen;
    if (target == Target::replaceable) {
        // The owner first, as changing it may clear the set-user and set-group bits; a process
        // that may not give the file away keeps it as its own.
        [[maybe_unused]] const int given = ::fchown(fd, old.st_uid, old.st_gid);
        ::fchmod(fd, old.st_mode & 07777);
    }
    bool written;
    {
        TextStream out(fd);
        writeBoard(items, out);
        written = out.flush();
    }
    written = ::fsync(fd) == 0 && written;
    written = ::close(fd) == 0 && written;
    if (written) written = std::rename(side.c_str(), path) == 0;
    if (!written) {
        std::remove(side.c_str());
        return SaveResult::cannotWrite;
    }
    return SaveResult::saved;
}

std::string sideFileName(const char* path, int attempt)
{
    if (attempt < 0 || attempt > 10) return {};
    std::string name(path);
    const std::size_t start = nameStart(name);
    const std::size_t dot = name.find('.', start);
    if (dot != std::string::npos) name.erase(dot);
    if (name.size() == start) name += "CARVIX";
    name += attempt == 0 ? ".$$$" : ".$$" + std::to_string(attempt - 1);
    return name;
}

} // namespace boardfile
