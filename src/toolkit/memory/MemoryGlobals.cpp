#include "toolkit/memory/MemoryGlobals.h"

#include "toolkit/memory/Poison.h"

namespace toolkit {

ArenaState arena;
uint32_t recordZoneSize = 12000;
uint32_t tableReserve = 4000;
uint32_t maximumArenaSize = 0;
OutOfMemoryHandler outOfMemoryHandler = nullptr;

void resetMemoryGlobals()
{
    if (arena.block)
        unpoisonBytes(arena.block.bytes.get(), arena.block.size);
    arena = ArenaState{};
    recordZoneSize = 12000;
    tableReserve = 4000;
    maximumArenaSize = 0;
    outOfMemoryHandler = nullptr;
}

} // namespace toolkit
