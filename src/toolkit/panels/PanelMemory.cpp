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

void* takeRecordMemory(uint32_t size)
{
    const ArenaAddress a = allocRecord(size);
    if (a.isNull()) showMemoryAbort("MORE MEMORY PLEASE!!!");
    uint8_t* p = arenaBytes(a, size);
    std::memset(p, 0, size);
    return p;
}

void giveRecordMemory(void* record, uint32_t size)
{
    const auto offset = uint32_t(static_cast<uint8_t*>(record) - arena.block.bytes.get());
    freeBlock(ArenaAddress(arena.block.address + offset), size);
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
