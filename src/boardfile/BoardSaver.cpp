#include "boardfile/BoardSaver.h"

#include "board/TextStream.h"
#include "boardfile/BoardLoader.h"
#include "boardfile/BoardWriter.h"
#include "boardfile/Parser.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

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

bool writeWhole(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace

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

bool saveBoard(const char* path, const ItemList& items)
{
    TextStream out;
    writeBoard(items, out);

    const std::string hostPath = boardHostPath ? boardHostPath(path) : std::string(path);
    std::string side;
    const int fd = hostPath.empty() ? -1 : createSideFile(hostPath.c_str(), side);
    if (fd < 0) {
        reportMessage("Unable to open: %s", path);
        return false;
    }
    bool written = writeWhole(fd, out.bytes());
    written = ::fsync(fd) == 0 && written;
    written = ::close(fd) == 0 && written;
    if (written) written = std::rename(side.c_str(), hostPath.c_str()) == 0;
    if (!written) {
        std::remove(side.c_str());
        reportMessage("Unable to write: %s", path);
    }
    return written;
}
