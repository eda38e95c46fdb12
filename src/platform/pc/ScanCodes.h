#pragma once
// PC keyboard scan codes (the make codes of the XT keyboard; a release is the make code with bit 7
// set), the key names of input scripts, and the US layout that the BIOS applies to them.
#include "platform/pc/BiosData.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace pc {

namespace scan {
inline constexpr uint8_t esc = 0x01, backspace = 0x0E, tab = 0x0F, enter = 0x1C, ctrl = 0x1D,
    leftShift = 0x2A, rightShift = 0x36, alt = 0x38, space = 0x39, capsLock = 0x3A,
    f1 = 0x3B, f10 = 0x44, numLock = 0x45, scrollLock = 0x46, home = 0x47, up = 0x48, pgUp = 0x49,
    left = 0x4B, right = 0x4D, end = 0x4F, down = 0x50, pgDn = 0x51, ins = 0x52, del = 0x53,
    c = 0x2E, y = 0x15, z = 0x2C;
// Break is Ctrl with the Scroll Lock key, as on the XT keyboard.
inline constexpr uint8_t breakKey = scrollLock;
inline constexpr uint8_t released = 0x80;
} // namespace scan

// Script key names: "A".."Z", "0".."9", "F1".."F10", "ENTER", "ESC", "BACKSPACE", "TAB", "SPACE",
// "HOME", "END", "PGUP", "PGDN", "UP", "DOWN", "LEFT", "RIGHT", "INS", "DEL", "BREAK", "SHIFT",
// "CTRL", "ALT", "CAPSLOCK", "NUMLOCK" (case-insensitive). SHIFT is the left Shift key.
std::optional<uint8_t> scanCodeForName(std::string_view name);

// The key and Shift state that type a printable ASCII character on the US layout.
struct KeyStroke {
    uint8_t scanCode = 0;
    bool shift = false;
};
std::optional<KeyStroke> keyStrokeForChar(char c);

// The word the BIOS puts in its keyboard buffer for a make code under the shift-state byte
// (0040:0017, see shiftbit in BiosData.h; Caps Lock and Num Lock count as a US-layout BIOS counts them): ASCII in the low byte, scan code (or extended code) in the high byte. Nothing
// for keys that put no keystroke (the shift keys, Break, keys without a meaning in that state).
std::optional<uint16_t> biosKeyWord(uint8_t makeCode, uint8_t shiftState);

} // namespace pc
