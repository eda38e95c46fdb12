#include "toolkit/panels/PanelMemory.h"

#include "toolkit/FatalExit.h"
#include "toolkit/SavedImage.h"
#include "toolkit/Globals.h"
#include "toolkit/memory/Memory.h"
#include "toolkit/memory/MemoryAbort.h"
#include "toolkit/memory/MemoryGlobals.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace toolkit {

// Records are host structures built in place, so they must start on an address their fields may
// be read from; arena blocks start anywhere (the record zone is followed by a one-byte block). A
// record's block is therefore taken 8 bytes longer, the record placed on the first 8-byte
// boundary after its start, and the distance kept in the byte just before the record.
constexpr uint32_t recordAlignment = 8;

void* takeRecordMemory(uint32_t size)
{
    const uint32_t blockSize = size + recordAlignment;
    const ArenaAddress a = allocRecord(blockSize);
    if (a.isNull()) showMemoryAbort("MORE MEMORY PLEASE!!!");
    uint8_t* block = arenaBytes(a, blockSize);
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    const uint8_t distance = uint8_t(recordAlignment - address % recordAlignment);  // 1 to 8
    uint8_t* record = block + distance;
    record[-1] = distance;
    std::memset(record, 0, size);
    return record;
}

void giveRecordMemory(void* record, uint32_t size)
{
    uint8_t* start = static_cast<uint8_t*>(record);
    start -= start[-1];
    const auto offset = uint32_t(start - arena.block.bytes.get());
    freeBlock(ArenaAddress(arena.block.address + offset), size + recordAlignment);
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
