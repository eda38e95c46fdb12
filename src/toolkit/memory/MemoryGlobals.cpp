/*
 * Defines the memory manager's globals with their start values. resetMemoryGlobals closes the EMS
 * and swap stores and unpoisons the arena's bytes. It then restores every global to the same
 * values as its initialisers.
 */
#include "toolkit/memory/MemoryGlobals.h"

#include "toolkit/memory/Poison.h"
#include "toolkit/memory/VmStores.h"

namespace toolkit {

ArenaState arena;
uint32_t recordZoneSize = 12000;
uint32_t tableReserve = 4000;
uint32_t maximumArenaSize = 0;
OutOfMemoryHandler outOfMemoryHandler = nullptr;
StartingHeap smallestStartingHeap = nullptr;
uint16_t vmStatus = 0;
uint16_t emsStatus = 0;
VmErrorHandler vmErrorHandler = nullptr;

void resetMemoryGlobals()
{
    resetStores();
    // The bytes are unpoisoned before the block is dropped. Otherwise, in the sanitizer build,
    // later users of that host memory would trip on stale poison.
    if (arena.block)
        unpoisonBytes(arena.block.bytes.get(), arena.block.size);
    // Replacing the state releases the block's host bytes and clears the table bounds and the
    // initialised flag.
    arena = ArenaState{};
    recordZoneSize = 12000;
    tableReserve = 4000;
    maximumArenaSize = 0;
    outOfMemoryHandler = nullptr;
    smallestStartingHeap = nullptr;
    vmStatus = 0;
    emsStatus = 0;
    vmErrorHandler = nullptr;
}

} // namespace toolkit
