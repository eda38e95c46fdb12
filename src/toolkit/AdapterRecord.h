/*
 * Codes for the adapters and displays detection can report, and the pair of entries it fills in.
 */
#pragma once
// What adapter detection found: a primary and a secondary (adapter, display) pair.
#include <cstdint>

namespace toolkit {

namespace adapterCode {
inline constexpr uint8_t none = 0;
inline constexpr uint8_t mda = 1;
inline constexpr uint8_t cga = 2;
inline constexpr uint8_t ega = 3;
inline constexpr uint8_t mcga = 4;
inline constexpr uint8_t vga = 5;
// The Hercules codes sit above 127, clear of the ordered 1 to 5 range that detectAdapters compares
// with < 4.
inline constexpr uint8_t hercules = 128;
inline constexpr uint8_t herculesPlus = 129;
inline constexpr uint8_t herculesInColor = 130;
} // namespace adapterCode

namespace displayCode {
inline constexpr uint8_t none = 0;
inline constexpr uint8_t monochrome = 1;
inline constexpr uint8_t colour = 2;
inline constexpr uint8_t enhanced = 3;
inline constexpr uint8_t analogueMonochrome = 4;
inline constexpr uint8_t analogueColour = 5;
} // namespace displayCode

struct AdapterEntry {
    // A default entry is none on both counts, the value detection treats as empty.
    uint8_t adapter = 0;
    uint8_t display = 0;
    bool operator==(const AdapterEntry&) const = default;
};

struct AdapterRecord {
    AdapterEntry primary;
    AdapterEntry secondary;
};

} // namespace toolkit
