#pragma once
// The 9-byte parameter record that a program hands to the printer extension as the fourth
// argument of initgraph (little-endian, no padding):
//   offset 0, 16 bits: buffer size in bytes for the extension (32000)
//   offset 2,  8 bits: extension setting (32)
//   offset 3, 32 bits: segment:offset pointer to the work file's name; null for "GRAFDRIV.GRF"
//   offset 7,  8 bits: extension setting (1)
//   offset 8,  8 bits: extension setting (0)
// A work file name is given by the far pointer that farPointerTo returns for it.
#include <array>
#include <cstdint>

namespace printer {

struct ParameterRecord {
    uint16_t bufferSize = 32000;
    uint8_t settingA = 32;
    uint32_t workFileName = 0;  // far pointer, 0 for the default name
    uint8_t settingB = 1;
    uint8_t settingC = 0;

    std::array<uint8_t, 9> bytes() const;
    // The record at `record`; the defaults above when `record` is null.
    static ParameterRecord read(const void* record);
};

// A far pointer (segment in the high 16 bits, offset in the low) through which the extension
// finds `name`. The text is copied; it stays valid until the extension is shut down.
uint32_t farPointerTo(const char* name);
// The text behind a far pointer, or null for 0 and for pointers that farPointerTo did not give.
const char* textAtFarPointer(uint32_t pointer);

} // namespace printer
