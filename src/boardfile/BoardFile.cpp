#include "boardfile/BoardFile.h"

#include "board/TextStream.h"
#include "boardfile/BoardWriter.h"
#include "boardfile/Scanner.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

ReadResult loadBoardFrom(int fd, ItemList& target, bool drawItems)
{
    scannerInput = fd;
    resetScanner();
    return readBoard(target, drawItems);
}

std::optional<ReadResult> loadBoardFile(const char* path, ItemList& target, bool drawItems)
{
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    ReadResult result = loadBoardFrom(fd, target, drawItems);
    ::close(fd);
    return result;
}

bool saveBoardFile(const char* path, const ItemList& items)
{
    TextStream out;
    writeBoard(items, out);
    int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const std::string& bytes = out.bytes();
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        done += static_cast<size_t>(count);
    }
    bool closed = ::close(fd) == 0;
    return done == bytes.size() && closed;
}
