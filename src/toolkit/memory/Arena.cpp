// The arena allocator: records and images from one block of the far heap, a table of free blocks
// at the arena's end, and the out-of-memory handler with its retry.
#include "platform/pc/ExitRoutines.h"
#include "toolkit/FatalExit.h"
#include "toolkit/Globals.h"
#include "toolkit/memory/ArenaAccess.h"
#include "toolkit/memory/Memory.h"
#include "toolkit/memory/MemoryGlobals.h"
#include "toolkit/memory/Poison.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace toolkit {

namespace {

// The exit status used when the arena block cannot be taken.
constexpr int arenaNotTakenStatus = 253;
// The arena is the free heap less 16 bytes and must hold at least one.
constexpr uint32_t leastArenaHeap = 17;
constexpr int freeTableFullStatus = 0;

// Turns an arena address into a pointer within the block's bytes, counting from arenaStart.
uint8_t* host(ArenaAddress address) { return arena.block.bytes.get() + (address - arena.arenaStart); }

// The free table grows downward from tableEnd. tableStart is entry 0, and the entries are numbered
// upward from there.
uint32_t entryCount() { return (arena.tableEnd - arena.tableStart) / freeTableEntrySize; }

ArenaAddress entrySlot(uint32_t index) { return arena.tableStart + index * freeTableEntrySize; }

FreeEntry readEntry(uint32_t index)
{
    ArenaAddress slot = entrySlot(index);
    return {ArenaAddress(arenaLong(slot)), ArenaAddress(arenaLong(slot + 4))};
}

void writeEntry(uint32_t index, FreeEntry entry)
{
    ArenaAddress slot = entrySlot(index);
    setArenaLong(slot, entry.start.value);
    setArenaLong(slot + 4, entry.end.value);
}

// Removes entry `index`: the entries before it move up by one slot and the table start follows.
void removeEntry(uint32_t index)
{
    // For example, removing entry 2 of 4 copies entry 1 into slot 2 and entry 0 into slot 1, then
    // poisons and drops the old slot 0.
    for (uint32_t i = index; i > 0; --i)
        writeEntry(i, readEntry(i - 1));
    poisonBytes(host(arena.tableStart), freeTableEntrySize);
    arena.tableStart = arena.tableStart + freeTableEntrySize;
}

// Inserts `entry` so that it becomes entry `index`; the entries before it move down one slot.
void insertEntry(uint32_t index, FreeEntry entry)
{
    // The table first grows one slot downward. The entries before index then shift into the lower
    // slots, which frees slot index.
    arena.tableStart = ArenaAddress(arena.tableStart.value - freeTableEntrySize);
    unpoisonBytes(host(arena.tableStart), freeTableEntrySize);
    for (uint32_t i = 0; i < index; ++i)
        writeEntry(i, readEntry(i + 1));
    writeEntry(index, entry);
}

// Bytes that may still be handed out from the top (none when the limit lies at or below it).
uint32_t roomAtTop()
{
    ArenaAddress limit = handOutLimit();
    // The top may rise only to the lower of the table start and the table's reserve.
    return limit > arena.top ? limit - arena.top : 0;
}

ArenaAddress takeFromTop(uint32_t size)
{
    ArenaAddress result = arena.top;
    arena.top = arena.top + size;
    unpoisonBytes(host(result), size);
    return result;
}

// The first free-table entry at least `size` long whose start is not below `lowest`.
ArenaAddress takeFromTable(uint32_t size, ArenaAddress lowest)
{
    uint32_t count = entryCount();
    for (uint32_t i = 0; i < count; ++i) {
        FreeEntry e = readEntry(i);
        // Entries are kept sorted by start, so the first fit is the lowest block that fits.
        if (e.start < lowest || e.end - e.start < size)
            continue;
        // A larger block is split: its front is handed out and the entry keeps the rest. An exact
        // fit removes the entry.
        if (e.end - e.start > size)
            writeEntry(i, {e.start + size, e.end});
        else
            removeEntry(i);
        unpoisonBytes(host(e.start), size);
        return e.start;
    }
    return nullAddress;
}

// Records live in the zone below this address; images take table blocks only from above it.
ArenaAddress zoneEnd() { return arena.arenaStart + recordZoneSize; }

bool outOfMemoryAsksRetry(uint32_t size)
{
    // Only a handler that answers retryAllocation makes the caller try again; with no handler, the
    // allocation fails.
    return outOfMemoryHandler != nullptr && outOfMemoryHandler(size) == retryAllocation;
}

} // namespace

void setUpArena()
{
    if (arena.initialised)
        return;
    uint32_t size = pc::farcoreleft() - 16;
    // A maximumArenaSize of 0 means no limit.
    if (maximumArenaSize != 0 && maximumArenaSize < size)
        size = maximumArenaSize;
    pc::FarBlock block = pc::farmalloc(size);
    if (!block) {
        // The message is printed once the text screen is back.
        const uint32_t smallest = smallestStartingHeap ? smallestStartingHeap() : leastArenaHeap;
        char message[fatalMessageSize];
        std::snprintf(message, sizeof message,
                      "CARVIX_HEAP is too small to start; the smallest value that starts is %lu.",
                      static_cast<unsigned long>(smallest));
        fatalExit(message, arenaNotTakenStatus);
    }
    arena.block = std::move(block);
    arena.arenaStart = ArenaAddress(arena.block.address);
    arena.top = arena.arenaStart;
    // The table end is rounded down to a multiple of 16; for example, a block end of 0x12345 gives
    // 0x12340.
    arena.tableEnd = ArenaAddress((arena.block.address + arena.block.size) & ~15u);
    arena.tableStart = arena.tableEnd;
    arena.initialised = true;
    // The whole block starts poisoned; each allocation unpoisons what it hands out.
    poisonBytes(arena.block.bytes.get(), arena.block.size);

    // Reserves the record zone at the bottom of the arena. The zone is taken from the top as an
    // image, one record is placed after it, and freeing the zone then puts it in the free table,
    // because it no longer ends at the top.
    if (recordZoneSize != 0) {
        ArenaAddress zone = allocImage(recordZoneSize);
        allocRecord(1);
        freeBlock(zone, recordZoneSize);
    }
}

ArenaAddress handOutLimit()
{
    ArenaAddress reserveStart = arena.tableEnd.value > tableReserve
                                    ? ArenaAddress(arena.tableEnd.value - tableReserve)
                                    : nullAddress;
    // For example, a tableEnd of 0x50000 with a reserve of 4000 bytes gives 0x4F060, unless
    // tableStart is lower.
    return std::min(arena.tableStart, reserveStart);
}

ArenaAddress allocRecord(uint32_t size)
{
    setUpArena();
    for (;;) {
        // Records search the table from the arena's start, so they fill the low zone before the
        // top moves.
        if (ArenaAddress found = takeFromTable(size, arena.arenaStart))
            return found;
        if (roomAtTop() >= size)
            return takeFromTop(size);
        if (!outOfMemoryAsksRetry(size))
            return nullAddress;
    }
}

ArenaAddress allocImage(uint32_t size)
{
    setUpArena();
    for (;;) {
        // Images take from the top first, and use table blocks only above the record zone.
        if (roomAtTop() >= size)
            return takeFromTop(size);
        if (ArenaAddress found = takeFromTable(size, zoneEnd()))
            return found;
        if (!outOfMemoryAsksRetry(size))
            return nullAddress;
    }
}

void freeBlock(ArenaAddress address, uint32_t size)
{
    if (address.isNull() || size == 0)
        return;
    // A block that was never handed out, or is free already, would corrupt the table.
    if (!arena.initialised || address < arena.arenaStart || address > arena.top ||
        arena.top - address < size)
        fatalExit("Free Block Error. Block is not in the arena");
    ArenaAddress end = address + size;
    uint32_t count = entryCount();
    for (uint32_t i = 0; i < count; ++i) {
        FreeEntry e = readEntry(i);
        // A block that overlaps any free entry is rejected.
        if (e.start < end && address < e.end)
            fatalExit("Free Block Error. Block is already free");
    }
    poisonBytes(host(address), size);

    bool merged = true;
    // Merging repeats until no neighbour touches the block. A free entry that starts at the
    // block's end, or ends at its start, is absorbed and removed, and the scan starts over.
    while (merged) {
        merged = false;
        count = entryCount();
        for (uint32_t i = 0; i < count; ++i) {
            FreeEntry e = readEntry(i);
            if (e.start == end) {
                end = e.end;
            } else if (e.end == address) {
                address = e.start;
            } else {
                continue;
            }
            removeEntry(i);
            merged = true;
            break;
        }
    }

    // A block that ends at the top lowers the top instead of entering the table.
    if (end == arena.top) {
        arena.top = address;
        return;
    }
    count = entryCount();
    // A new entry needs a slot below tableStart that stays above the top, and room under the entry
    // limit; otherwise the program exits with status 0.
    if (arena.tableStart.value - freeTableEntrySize < arena.top.value || count + 1 > freeTableEntryLimit)
        pc::exitProgram(freeTableFullStatus);
    uint32_t index = 0;
    // Keeps the entries sorted by start address.
    while (index < count && readEntry(index).start < address)
        ++index;
    insertEntry(index, {address, end});
}

uint32_t largestImageBlock()
{
    setUpArena();
    uint32_t largest = roomAtTop();
    uint32_t count = entryCount();
    for (uint32_t i = 0; i < count; ++i) {
        FreeEntry e = readEntry(i);
        // Only blocks above the record zone count, because allocImage uses no others.
        if (e.start >= zoneEnd())
            largest = std::max(largest, e.end - e.start);
    }
    return largest;
}

void swapBlocks(ArenaAddress a, ArenaAddress b, uint32_t length)
{
    uint8_t* pa = arenaBytes(a, length);
    uint8_t* pb = arenaBytes(b, length);
    uint32_t i = 0;
    // Swaps two bytes per step; an odd last byte is swapped on its own, so a length of 5 swaps
    // 0-1, 2-3, then byte 4.
    for (; i + 1 < length; i += 2) {
        uint8_t wa[2] = {pa[i], pa[i + 1]};
        uint8_t wb[2] = {pb[i], pb[i + 1]};
        pa[i] = wb[0];
        pa[i + 1] = wb[1];
        pb[i] = wa[0];
        pb[i + 1] = wa[1];
    }
    if (i < length)
        std::swap(pa[i], pb[i]);
}

uint32_t freeTableCount() { return arena.initialised ? entryCount() : 0; }

FreeEntry freeTableEntry(uint32_t index) { return readEntry(index); }

} // namespace toolkit
