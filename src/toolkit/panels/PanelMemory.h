#pragma once
// Where the panels' records and saved images live: records from the record allocator, images
// from the image allocator of the toolkit's memory arena. Image blocks are named by their arena
// address and reached as bytes only through PanelImage or ScratchImage, so no caller keeps a
// pointer to an image across an allocation that may page it out.
#include "toolkit/memory/ArenaAccess.h"
#include "toolkit/memory/ArenaAddress.h"

#include <cstdint>
#include <new>

namespace toolkit {

// Memory for a record of `size` bytes in the arena's record zone, zeroed and aligned to 8 bytes
// (arena hand-outs start at any byte, so the block is taken 8 bytes longer and the record placed
// on the first boundary in it); ends the program when none can be had.
void* takeRecordMemory(uint32_t size);
void giveRecordMemory(void* record, uint32_t size);

// An image block of `size` bytes (the allocator may page other panels' images out to find it);
// ends the program when none can be had.
ArenaAddress takeImageBlock(uint32_t size);
void giveImageBlock(ArenaAddress block, uint32_t size);

// Records are plain structures built in place in record memory.
template <class T>
T* newRecord()
{
    return new (takeRecordMemory(sizeof(T))) T{};
}
template <class T>
void deleteRecord(T* record)
{
    if (!record) return;
    record->~T();
    giveRecordMemory(record, sizeof(T));
}

// In debug and sanitizer builds, ends the program when a saved image's header describes more
// bytes than its block holds (a mixed-up block or a wrong size).
void checkImageBlock(const uint8_t* image, uint32_t blockSize);

} // namespace toolkit
