/*
 * Reads and writes arena memory by arena address. Every access goes through arenaBytes, which
 * turns the address into a host pointer into the arena's block and ends the program when the range
 * leaves the block. The word and long helpers build little-endian values byte by byte on top of
 * it.
 */
#include "toolkit/memory/ArenaAccess.h"

#include "toolkit/FatalExit.h"
#include "toolkit/memory/MemoryGlobals.h"

namespace toolkit {

uint8_t* arenaBytes(ArenaAddress address, uint32_t size)
{
    // This is computed before the checks; an address below the block start wraps to a large
    // offset, but the next condition rejects that case anyway.
    uint32_t offset = address.value - arena.block.address;
    // The size is compared against the room left, not offset + size, so the sum cannot overflow.
    // Example: block size 100, offset 99, size 2 gives 100 - 99 = 1 < 2, so the access is refused.
    if (!arena.block || address.value < arena.block.address || offset > arena.block.size ||
        arena.block.size - offset < size)
        fatalExit("Memory Access Error. Address outside the arena");
    return arena.block.bytes.get() + offset;
}

uint16_t arenaWord(ArenaAddress address)
{
    const uint8_t* p = arenaBytes(address, 2);
    // The low byte comes first: bytes 0x34, 0x12 give 0x1234.
    return uint16_t(p[0] | p[1] << 8);
}

void setArenaWord(ArenaAddress address, uint16_t value)
{
    uint8_t* p = arenaBytes(address, 2);
    p[0] = uint8_t(value);
    p[1] = uint8_t(value >> 8);
}

uint32_t arenaLong(ArenaAddress address)
{
    const uint8_t* p = arenaBytes(address, 4);
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void setArenaLong(ArenaAddress address, uint32_t value)
{
    uint8_t* p = arenaBytes(address, 4);
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(value >> (8 * i));
}

} // namespace toolkit
