/*
 * Converts between script key names, printable characters and XT make codes, and works out the
 * word the BIOS buffers for a make code under a shift-state byte. The plain and shifted strings
 * are indexed by make code; keyStrokeForChar searches them, and scanCodeForName reuses that search
 * for letters and digits. biosKeyWord tries the function keys, the keypad table and the
 * fixed-meaning keys, then falls back to the layout strings, where Alt wins over Ctrl and Ctrl
 * over Shift and Caps Lock.
 */
#include "platform/pc/ScanCodes.h"

#include <array>
#include <cctype>
#include <string>

namespace pc {

namespace {

// The characters of the US layout for the make codes 00h..35h: unshifted, then shifted.
constexpr const char* plain =
    "\0\x1b" "1234567890-=\b\t" "qwertyuiop[]\r\0" "asdfghjkl;'`\0\\" "zxcvbnm,./";
constexpr const char* shifted =
    "\0\x1b" "!@#$%^&*()_+\b\0" "QWERTYUIOP{}\r\0" "ASDFGHJKL:\"~\0|" "ZXCVBNM<>?";
// Both strings cover codes 00h..35h; the code checks against this count before indexing, so
// nothing reads past their ends.
constexpr int layoutKeys = 0x36;

struct KeyName {
    const char* name;
    uint8_t code;
};
// Searched only after the single-character and function-key forms fail; BREAK yields the Scroll
// Lock code and SHIFT the left Shift code.
constexpr KeyName namedKeys[] = {
    {"ENTER", scan::enter}, {"ESC", scan::esc},     {"BACKSPACE", scan::backspace},
    {"TAB", scan::tab},     {"SPACE", scan::space}, {"HOME", scan::home},
    {"END", scan::end},     {"PGUP", scan::pgUp},   {"PGDN", scan::pgDn},
    {"UP", scan::up},       {"DOWN", scan::down},   {"LEFT", scan::left},
    {"RIGHT", scan::right}, {"INS", scan::ins},     {"DEL", scan::del},
    {"BREAK", scan::breakKey}, {"SHIFT", scan::leftShift}, {"CTRL", scan::ctrl},
    {"ALT", scan::alt}, {"CAPSLOCK", scan::capsLock}, {"NUMLOCK", scan::numLock},
};

// The three letter rows: 10h..19h (q..p), 1Eh..26h (a..l) and 2Ch..32h (z..m); only these follow
// Caps Lock and take the Ctrl and Alt letter meanings.
bool isLetterKey(uint8_t code)
{
    return (code >= 0x10 && code <= 0x19) || (code >= 0x1E && code <= 0x26) ||
           (code >= 0x2C && code <= 0x32);
}

// Keypad keys: the extended code (Num Lock off) and the digit Num Lock gives.
struct PadKey {
    uint8_t code;
    char digit;
    uint8_t ctrlCode;  // 0 when Ctrl gives nothing
};
constexpr PadKey padKeys[] = {
    {0x47, '7', 0x77}, {0x48, '8', 0x00}, {0x49, '9', 0x84}, {0x4B, '4', 0x73},
    {0x4C, '5', 0x00}, {0x4D, '6', 0x74}, {0x4F, '1', 0x75}, {0x50, '2', 0x00},
    {0x51, '3', 0x76}, {0x52, '0', 0x00}, {0x53, '.', 0x00},
};

} // namespace

std::optional<uint8_t> scanCodeForName(std::string_view name)
{
    std::string upper(name);
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    // A one-character name is lowered again because the layout strings hold lowercase letters; any
    // other single character, such as a punctuation mark, is refused.
    if (upper.size() == 1) {
        const char c = upper[0];
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            const auto stroke = keyStrokeForChar(char(std::tolower(static_cast<unsigned char>(c))));
            if (stroke) return stroke->scanCode;
        }
        return std::nullopt;
    }
    // Only F1..F10 match exactly, so F0, F01 or F11 fall through to the named table and fail;
    // "f10" becomes f1 + 9 = 44h.
    if (upper.size() >= 2 && upper[0] == 'F') {
        const std::string digits = upper.substr(1);
        if (digits == "1" || digits == "2" || digits == "3" || digits == "4" || digits == "5" ||
            digits == "6" || digits == "7" || digits == "8" || digits == "9" || digits == "10")
            return uint8_t(scan::f1 + std::stoi(digits) - 1);
    }
    for (const auto& k : namedKeys)
        if (upper == k.name) return k.code;
    return std::nullopt;
}

std::optional<KeyStroke> keyStrokeForChar(char c)
{
    // Space is answered first because its code 39h lies beyond the layout strings.
    if (c == ' ') return KeyStroke{scan::space, false};
    // Control characters and bytes above 7Eh are refused, so the tab, return and backspace entries
    // in the strings never match.
    if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7E) return std::nullopt;
    // Starting at 2 skips the NUL and Escape entries; at each code the plain character is tried
    // before the shifted one.
    for (int code = 2; code < layoutKeys; ++code) {
        if (plain[code] == c) return KeyStroke{uint8_t(code), false};
        if (shifted[code] == c) return KeyStroke{uint8_t(code), true};
    }
    return std::nullopt;
}

std::optional<uint16_t> biosKeyWord(uint8_t code, uint8_t shiftState)
{
    const bool shift = shiftState & 0x03;
    const bool ctrl = shiftState & 0x04;
    const bool alt = shiftState & 0x08;
    const auto word = [code](int ascii) { return uint16_t((code << 8) | (ascii & 0xFF)); };
    const auto extended = [](int extendedCode) { return uint16_t(extendedCode << 8); };

    // Alt, Ctrl and Shift move F1..F10 to 68h, 5Eh and 54h onwards; Shift-F3 gives n = 2 and the
    // word 5600h.
    if (code >= scan::f1 && code <= scan::f10) {
        const int n = code - scan::f1;
        if (alt) return extended(0x68 + n);
        if (ctrl) return extended(0x5E + n);
        if (shift) return extended(0x54 + n);
        return extended(code);
    }
    for (const auto& pad : padKeys) {
        if (pad.code != code) continue;
        if (alt) return std::nullopt;
        if (ctrl) return pad.ctrlCode ? std::optional<uint16_t>(extended(pad.ctrlCode)) : std::nullopt;
        // Num Lock makes them digits, and Shift makes them keys that move again; with Num Lock off
        // they move whether Shift is held or not (Shift with an arrow key is a fine step).
        if ((shiftState & shiftbit::numLock) && !shift) return word(pad.digit);
        // The centre key has no movement, so without the digit it puts nothing.
        if (code == 0x4C) return std::nullopt;
        return extended(code);
    }
    switch (code) {
    case 0x37: return alt || ctrl ? std::nullopt : std::optional<uint16_t>(word('*'));
    case 0x4A: return alt || ctrl ? std::nullopt : std::optional<uint16_t>(word('-'));
    case 0x4E: return alt || ctrl ? std::nullopt : std::optional<uint16_t>(word('+'));
    case scan::space: return word(' ');
    case scan::esc: return alt ? std::nullopt : std::optional<uint16_t>(word(0x1B));
    case scan::enter: return alt ? std::nullopt : std::optional<uint16_t>(word(ctrl ? 0x0A : 0x0D));
    case scan::backspace: return alt ? std::nullopt : std::optional<uint16_t>(word(ctrl ? 0x7F : 0x08));
    case scan::tab:
        if (alt) return std::nullopt;
        if (ctrl) return extended(0x94);
        return shift ? extended(scan::tab) : word(0x09);
    default: break;
    }
    // Codes past the strings, and those whose plain entry is NUL (Ctrl 1Dh, left Shift 2Ah), put
    // nothing.
    if (code >= layoutKeys || plain[code] == '\0') return std::nullopt;

    if (alt) {
        if (isLetterKey(code)) return extended(code);
        if (code >= 0x02 && code <= 0x0D) return extended(0x76 + code);  // Alt-1 78h .. Alt-= 83h
        return std::nullopt;
    }
    if (ctrl) {
        // Letters map to control codes 1..26: Ctrl-C is 2Eh with 'c' - 'a' + 1 = 3, the word
        // 2E03h.
        if (isLetterKey(code)) return word(plain[code] - 'a' + 1);
        switch (code) {
        case 0x03: return extended(0x03);  // Ctrl-2: NUL
        case 0x07: return word(0x1E);      // Ctrl-6
        case 0x0C: return word(0x1F);      // Ctrl--
        case 0x1A: return word(0x1B);      // Ctrl-[
        case 0x1B: return word(0x1D);      // Ctrl-]
        case 0x2B: return word(0x1C);      // Ctrl-backslash
        default: return std::nullopt;
        }
    }
    // Caps Lock works on the letters only, and Shift turns it round.
    const bool upper = isLetterKey(code) && (shiftState & shiftbit::capsLock) ? !shift : shift;
    // With Caps Lock on, the A key (1Eh) gives 1E41h alone and 1E61h with Shift.
    return word(upper ? shifted[code] : plain[code]);
}

} // namespace pc
