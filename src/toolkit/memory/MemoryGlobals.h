#pragma once
// The memory manager's globals with their start values; resetMemoryGlobals puts them all back
// (the arena's host bytes are dropped, the far heap itself is the platform's to reset).
#include "platform/pc/FreeHeap.h"
#include "toolkit/memory/ArenaAddress.h"

#include <cstdint>

namespace toolkit {

// Called with the requested size when an allocation finds no memory; returning
// retryAllocation asks the allocator to try again.
using OutOfMemoryHandler = int (*)(uint32_t size);
inline constexpr int retryAllocation = 2;

inline constexpr uint32_t freeTableEntrySize = 8;
inline constexpr uint32_t freeTableEntryLimit = 8191;

// The arena: one block of the far heap. Hand-outs from the top go upward from arenaStart; the free
// table lies at the end and grows downward from tableEnd, its first entry at tableStart.
struct ArenaState {
    pc::FarBlock block;
    ArenaAddress arenaStart;
    ArenaAddress tableEnd;
    ArenaAddress tableStart;
    ArenaAddress top;
    bool initialised = false;
};

extern ArenaState arena;
// The first bytes of the arena, kept for records (images never start inside it).
extern uint32_t recordZoneSize;
// Bytes below the table end that hand-outs from the top may not enter.
extern uint32_t tableReserve;
// Upper bound on the arena's size; 0 = no bound.
extern uint32_t maximumArenaSize;
extern OutOfMemoryHandler outOfMemoryHandler;
// The smallest CARVIX_HEAP with which the program starts on the screen in use, named when the arena
// cannot be taken at all; null: the least heap that gives an arena.
using StartingHeap = uint32_t (*)();
extern StartingHeap smallestStartingHeap;

// The virtual-memory store's status numbers and error handler.
using VmErrorHandler = void (*)(int code);
// 0 when the last store operation succeeded; else the error number of what failed.
extern uint16_t vmStatus;
// The status byte the EMS driver returned for the last EMS call.
extern uint16_t emsStatus;
extern VmErrorHandler vmErrorHandler;

// Closes the stores (as at exit) and puts every global back to its start value.
void resetMemoryGlobals();

} // namespace toolkit
