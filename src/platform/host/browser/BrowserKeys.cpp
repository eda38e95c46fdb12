/*
 * Maps a browser KeyboardEvent.code string to a PC make code. Letters and digits are computed from
 * the name's last character; F9, F10 and Pause are special cases; every other name is found by a
 * linear search of a table. Names the PC keyboard lacks give 0.
 */
#include "platform/host/browser/BrowserKeys.h"

#include <utility>

namespace host {

namespace {

// The PC's letter rows in scan-code order, for "KeyA".."KeyZ".
constexpr uint8_t letterCodes[26] = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,  // A..M
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,  // N..Z
};

// Several browser codes share one make code, such as left and right modifier keys or a numpad key
// and its navigation twin, so the mapping is many-to-one.
constexpr std::pair<std::string_view, uint8_t> namedCodes[] = {
    {"Escape", 0x01}, {"Minus", 0x0C}, {"Equal", 0x0D}, {"Backspace", 0x0E}, {"Tab", 0x0F},
    {"BracketLeft", 0x1A}, {"BracketRight", 0x1B}, {"Enter", 0x1C}, {"NumpadEnter", 0x1C},
    {"ControlLeft", 0x1D}, {"ControlRight", 0x1D}, {"Semicolon", 0x27}, {"Quote", 0x28},
    {"Backquote", 0x29}, {"ShiftLeft", 0x2A}, {"Backslash", 0x2B}, {"Comma", 0x33},
    {"Period", 0x34}, {"Slash", 0x35}, {"NumpadDivide", 0x35}, {"ShiftRight", 0x36},
    {"NumpadMultiply", 0x37}, {"AltLeft", 0x38}, {"AltRight", 0x38}, {"Space", 0x39},
    {"CapsLock", 0x3A}, {"NumLock", 0x45}, {"ScrollLock", 0x46},
    {"Home", 0x47}, {"Numpad7", 0x47}, {"ArrowUp", 0x48}, {"Numpad8", 0x48},
    {"PageUp", 0x49}, {"Numpad9", 0x49}, {"NumpadSubtract", 0x4A},
    {"ArrowLeft", 0x4B}, {"Numpad4", 0x4B}, {"Numpad5", 0x4C},
    {"ArrowRight", 0x4D}, {"Numpad6", 0x4D}, {"NumpadAdd", 0x4E},
    {"End", 0x4F}, {"Numpad1", 0x4F}, {"ArrowDown", 0x50}, {"Numpad2", 0x50},
    {"PageDown", 0x51}, {"Numpad3", 0x51}, {"Insert", 0x52}, {"Numpad0", 0x52},
    {"Delete", 0x53}, {"NumpadDecimal", 0x53}, {"IntlBackslash", 0x2B},
    {"F1", 0x3B}, {"F2", 0x3C}, {"F3", 0x3D}, {"F4", 0x3E}, {"F5", 0x3F},
    {"F6", 0x40}, {"F7", 0x41}, {"F8", 0x42},
};

bool startsWith(std::string_view text, std::string_view start)
{
    // substr clamps its length, so text shorter than `start` simply compares unequal.
    return text.substr(0, start.size()) == start;
}

} // namespace

uint8_t pcScanCodeOfKeyCode(std::string_view code, bool ctrlHeld)
{
    // The exact length of 4 rejects longer names; "KeyA" indexes entry 0.
    if (startsWith(code, "Key") && code.size() == 4 && code[3] >= 'A' && code[3] <= 'Z')
        return letterCodes[code[3] - 'A'];
    // "Digit1" gives 0x02 and "Digit9" gives 0x02 + 8 = 0x0A, while "Digit0" comes after them at
    // 0x0B.
    if (startsWith(code, "Digit") && code.size() == 6 && code[5] >= '0' && code[5] <= '9')
        return code[5] == '0' ? 0x0B : uint8_t(0x02 + (code[5] - '1'));
    if (code == "F9") return 0x43;
    if (code == "F10") return 0x44;
    // Without Ctrl, Pause maps to 0, so BrowserHost's onKey leaves it to the browser. With Ctrl it
    // gives the same code as ScrollLock in the table.
    if (code == "Pause") return ctrlHeld ? 0x46 : 0;
    // The first entry whose name matches wins.
    for (const auto& [name, scan] : namedCodes)
        if (name == code) return scan;
    return 0;
}

} // namespace host
