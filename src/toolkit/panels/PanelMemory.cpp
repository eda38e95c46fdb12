#include "toolkit/panels/PanelMemory.h"

#include "toolkit/FatalExit.h"
#include "toolkit/SavedImage.h"
#include "toolkit/Globals.h"
#include "toolkit/memory/Memory.h"
#include "toolkit/memory/MemoryAbort.h"
#include "toolkit/memory/MemoryGlobals.h"

#include <cstdlib>
#include <cstring>

namespace toolkit {

// A record block is the record at the first 8-aligned host address of the block, followed by
// one byte telling how far into the block the record starts.
constexpr uint32_t recordSlack = 8;

void* takeRecordMemory(uint32_t size)
{
    const ArenaAddress a = allocRecord(size + recordSlack);
    if (a.isNull()) showMemoryAbort("MORE MEMORY PLEASE!!!");
    uint8_t* block = arenaBytes(a, size + recordSlack);
    const auto pad = uint8_t((recordSlack - reinterpret_cast<uintptr_t>(block) % recordSlack) % recordSlack);
    uint8_t* record = block + pad;
    std::memset(record, 0, size);
    record[size] = pad;
    return record;
}

void giveRecordMemory(void* record, uint32_t size)
{
    const uint8_t* r = static_cast<const uint8_t*>(record);
    const auto offset = uint32_t(r - r[size] - arena.block.bytes.get());
    freeBlock(ArenaAddress(arena.block.address + offset), size + recordSlack);
}

ArenaAddress takeImageBlock(uint32_t size)
{
    const ArenaAddress a = allocImage(size);
    if (a.isNull()) showMemoryAbort("MORE MEMORY PLEASE!!!");
    return a;
}

void giveImageBlock(ArenaAddress block, uint32_t size) { freeBlock(block, size); }

void checkImageBlock(const uint8_t* image, uint32_t blockSize)
{
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
    const auto h = SavedImageHeader::read(image);
    const int planes = rasterState.planeCount;
    const uint64_t needed = uint64_t(SavedImageHeader::size) + uint64_t(planes) * uint64_t(h.planeBytes());
    if (blockSize < SavedImageHeader::size || needed > blockSize) fatalExit("Saved image larger than its block");
#else
    (void)image;
    (void)blockSize;
#endif
}

} // namespace toolkit
