#pragma once
// The BIOS data area at segment 0040h, the part of it that programs read or write directly.
#include <array>
#include <cstdint>

namespace pc {

namespace biosdata {
inline constexpr uint16_t shiftState = 0x17;  // see shiftbit
inline constexpr uint16_t keysHeld = 0x18;    // the lock keys held down now: shiftbit's lock bits
inline constexpr uint16_t videoMode = 0x49;   // the current video mode
} // namespace biosdata

// Bits of the shift-state byte.
namespace shiftbit {
inline constexpr uint8_t rightShift = 0x01, leftShift = 0x02, ctrl = 0x04, alt = 0x08,
                         scrollLock = 0x10, numLock = 0x20, capsLock = 0x40;
} // namespace shiftbit

class BiosData {
public:
    uint8_t peek(uint16_t offset) const { return bytes_[offset & 0xFF]; }
    void poke(uint16_t offset, uint8_t value) { bytes_[offset & 0xFF] = value; }

private:
    std::array<uint8_t, 256> bytes_{};
};

// Byte 0040:offset of the machine's BIOS data area.
uint8_t peekBiosData(uint16_t offset);
void pokeBiosData(uint16_t offset, uint8_t value);

} // namespace pc
