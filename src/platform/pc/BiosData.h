#pragma once
// The BIOS data area at segment 0040h, the part of it that programs read or write directly.
#include <array>
#include <cstdint>

namespace pc {

namespace biosdata {
inline constexpr uint16_t shiftState = 0x17;  // 0x01 right Shift, 0x02 left Shift, 0x04 Ctrl, 0x08 Alt
inline constexpr uint16_t videoMode = 0x49;   // the current video mode
} // namespace biosdata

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
