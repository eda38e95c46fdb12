#pragma once
// Typed access to bytes and records in the arena. Addresses are checked against the arena's bounds
// (an address outside it ends the program through the fatal exit).
//
// Records are plain, trivially copyable structs. Hand-outs are not aligned (the allocator gives out
// exact byte sizes), so either copy a record in and out with loadRecord/storeRecord, or declare it
// byte-packed (#pragma pack(push, 1)) and use recordAt for a reference in place.
#include "toolkit/memory/ArenaAddress.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace toolkit {

// The host bytes of [address, address + size); valid until the arena is reset.
uint8_t* arenaBytes(ArenaAddress address, uint32_t size);

template <class T> T loadRecord(ArenaAddress address)
{
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    std::memcpy(&value, arenaBytes(address, sizeof(T)), sizeof(T));
    return value;
}

template <class T> void storeRecord(ArenaAddress address, const T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(arenaBytes(address, sizeof(T)), &value, sizeof(T));
}

template <class T> T& recordAt(ArenaAddress address)
{
    static_assert(std::is_trivially_copyable_v<T>);
    static_assert(alignof(T) == 1, "records used in place must be byte-packed");
    return *reinterpret_cast<T*>(arenaBytes(address, sizeof(T)));
}

// 16- and 32-bit little-endian values in the arena.
uint16_t arenaWord(ArenaAddress address);
void setArenaWord(ArenaAddress address, uint16_t value);
uint32_t arenaLong(ArenaAddress address);
void setArenaLong(ArenaAddress address, uint32_t value);

} // namespace toolkit
