// Any bytes as a board file: the load must neither crash nor run over, and a board that loaded
// cleanly must save, load and save again to the same bytes.
#include "board/ItemList.h"
#include "boardfile/TextStream.h"
#include "boardfile/BoardFile.h"
#include "boardfile/BoardWriter.h"

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

using board::ItemList;
using boardfile::TextStream;
using boardfile::ReadResult;
using boardfile::loadBoardFrom;
using boardfile::parserReports;
using boardfile::writeBoard;

namespace {

void quietMessage(const char*, va_list) {}
void quietConsole(const char*) {}

// The bytes in a memory file, positioned at the start.
int memoryFile(const uint8_t* data, size_t size)
{
    int fd = memfd_create("board", 0);
    if (fd < 0) __builtin_trap();
    size_t done = 0;
    while (done < size) {
        ssize_t count = ::write(fd, data + done, size - done);
        if (count <= 0) __builtin_trap();
        done += static_cast<size_t>(count);
    }
    lseek(fd, 0, SEEK_SET);
    return fd;
}

ReadResult loadBytes(const uint8_t* data, size_t size, ItemList& list)
{
    int fd = memoryFile(data, size);
    ReadResult result = loadBoardFrom(fd, list, false);
    ::close(fd);
    return result;
}

std::string save(const ItemList& list)
{
    TextStream out;
    writeBoard(list, out);
    return out.take();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    parserReports = {quietMessage, quietConsole};
    ItemList board;
    ReadResult result = loadBytes(data, size, board);
    std::string first = save(board);
    if (!result.ok()) return 0;

    ItemList once;
    if (!loadBytes(reinterpret_cast<const uint8_t*>(first.data()), first.size(), once).ok()) __builtin_trap();
    ItemList twice;
    std::string second = save(once);
    if (!loadBytes(reinterpret_cast<const uint8_t*>(second.data()), second.size(), twice).ok()) __builtin_trap();
    if (save(twice) != first) __builtin_trap();
    return 0;
}
