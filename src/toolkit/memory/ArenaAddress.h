#pragma once
// An address in the toolkit's memory arena: a 32-bit linear address of the emulated PC's far heap,
// never a host pointer, so records and the free table can hold it in four bytes. 0 is the null
// address.
#include <compare>
#include <cstdint>

namespace toolkit {

struct ArenaAddress {
    uint32_t value = 0;

    constexpr ArenaAddress() = default;
    constexpr explicit ArenaAddress(uint32_t v) : value(v) {}

    constexpr bool isNull() const { return value == 0; }
    constexpr explicit operator bool() const { return value != 0; }
    constexpr ArenaAddress operator+(uint32_t offset) const { return ArenaAddress(value + offset); }
    constexpr uint32_t operator-(ArenaAddress other) const { return value - other.value; }
    constexpr auto operator<=>(const ArenaAddress&) const = default;
};

inline constexpr ArenaAddress nullAddress{};

} // namespace toolkit
