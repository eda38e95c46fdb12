#pragma once
// The toolkit's memory manager: one arena taken from the far heap at the first allocation, handing
// out records (from the record zone at its start first) and saved screen images (from the top).
//
// Its users are the panels' memory (toolkit/panels/PanelMemory.h), which builds records in place
// with newRecord<T>() / deleteRecord(p) over allocRecord / freeBlock and takes saved images with
// takeImageBlock / giveImageBlock over allocImage / freeBlock, reached as bytes through PanelImage
// or ScratchImage; the panel stack exchanges two images with swapBlocks, and image paging asks
// largestImageBlock whether a block of a size can be had before paging images out. When no memory
// can be found, allocRecord and allocImage call outOfMemoryHandler and try again while it asks them
// to, else give the null address. freeBlock takes the size that was allocated.
// Paging out to the store: vmStore / vmRead / vmFree (VirtualMemory.h); a failure that cannot be
// mended ends in showMemoryAbort (MemoryAbort.h).
#include "toolkit/memory/ArenaAddress.h"

#include <cstdint>

namespace toolkit {

ArenaAddress allocRecord(uint32_t size);
ArenaAddress allocImage(uint32_t size);
void freeBlock(ArenaAddress address, uint32_t size);
uint32_t largestImageBlock();
// Exchanges the contents of [a, a + length) and [b, b + length), two bytes at a time and the odd
// last byte at the end.
void swapBlocks(ArenaAddress a, ArenaAddress b, uint32_t length);

// Takes the arena from the far heap if it is not taken yet (exit status 253 when it cannot be).
void setUpArena();

// A look at the allocator's state, for tests and diagnostics.
struct FreeEntry {
    ArenaAddress start;
    ArenaAddress end; // exclusive
};
uint32_t freeTableCount();
FreeEntry freeTableEntry(uint32_t index);
// The upper bound for hand-outs from the top: the lower of the table start and the table end less
// the reserve.
ArenaAddress handOutLimit();

} // namespace toolkit
