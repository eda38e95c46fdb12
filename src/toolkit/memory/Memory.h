#pragma once
// The toolkit's memory manager: one arena taken from the far heap at the first allocation, handing
// out records (from the record zone at its start first) and saved screen images (from the top).
//
// Usage (panels, hit areas, key bindings, menus, saved images):
//   ArenaAddress p = allocRecord(sizeof(PanelRecord));   // null when memory cannot be found
//   recordAt<PanelRecord>(p).shown = true;               // see ArenaAccess.h
//   ArenaAddress img = allocImage(size);                 // may call outOfMemoryHandler and retry
//   uint8_t* bytes = arenaBytes(img, size);              // host view for getImage/putImage
//   freeBlock(img, size);                                // same size as allocated; null does nothing
//   if (largestImageBlock() < size) { ...page images out... }
//   swapBlocks(a, b, size);                              // exchange two areas' contents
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
