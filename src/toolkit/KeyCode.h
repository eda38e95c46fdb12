#pragma once
// Key codes of the toolkit: the low byte is a keyboard scan code (the make code, or the make code
// with bit 7 set for the release of the key), the high byte a mask of BIOS shift-state bits that
// must all be held for the code to match. Code 0 stands for any ordinary keystroke waiting in the
// BIOS keyboard buffer.
#include <cstdint>

namespace toolkit {

namespace shiftmask {
inline constexpr uint8_t rightShift = 0x01;
inline constexpr uint8_t leftShift = 0x02;
inline constexpr uint8_t eitherShift = rightShift | leftShift;
inline constexpr uint8_t ctrl = 0x04;
inline constexpr uint8_t alt = 0x08;
} // namespace shiftmask

inline constexpr uint8_t releaseBit = 0x80;

constexpr uint16_t keyCode(uint8_t scanCode, uint8_t shifts = 0)
{
    return uint16_t((shifts << 8) | scanCode);
}
constexpr uint8_t keyScanCode(uint16_t code) { return uint8_t(code & 0xFF); }
constexpr uint8_t keyShifts(uint16_t code) { return uint8_t(code >> 8); }

} // namespace toolkit
