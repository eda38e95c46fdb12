// The browser's key codes as PC make codes: letters and digits agree with the US layout the BIOS
// applies, the keys a user reaches for in the editor (arrows, the keypad, function keys, Enter,
// Escape) have their PC codes, Pause is Break only with Ctrl, and keys the PC lacks give nothing.
#include "platform/host/browser/BrowserKeys.h"
#include "platform/pc/ScanCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace host {
namespace {

TEST(BrowserKeys, LettersAndDigitsAreTheKeysThatTypeThemOnTheUsLayout)
{
    for (char c = 'A'; c <= 'Z'; ++c) {
        const auto stroke = pc::keyStrokeForChar(c);
        ASSERT_TRUE(stroke);
        EXPECT_EQ(pcScanCodeOfKeyCode(std::string("Key") + c, false), stroke->scanCode) << c;
    }
    for (char c = '0'; c <= '9'; ++c) {
        const auto stroke = pc::keyStrokeForChar(c);
        ASSERT_TRUE(stroke);
        EXPECT_EQ(pcScanCodeOfKeyCode(std::string("Digit") + c, false), stroke->scanCode) << c;
    }
}

TEST(BrowserKeys, NamedKeysAreTheScriptsKeysOfTheSameName)
{
    struct Case {
        const char* code;
        const char* scriptName;
    };
    const Case cases[] = {
        {"Escape", "ESC"}, {"Enter", "ENTER"}, {"NumpadEnter", "ENTER"}, {"Backspace", "BACKSPACE"},
        {"Tab", "TAB"}, {"Space", "SPACE"}, {"ShiftLeft", "SHIFT"}, {"ControlLeft", "CTRL"},
        {"ControlRight", "CTRL"}, {"AltLeft", "ALT"}, {"CapsLock", "CAPSLOCK"}, {"NumLock", "NUMLOCK"},
        {"F1", "F1"}, {"F9", "F9"}, {"F10", "F10"}, {"Home", "HOME"}, {"End", "END"},
        {"PageUp", "PGUP"}, {"PageDown", "PGDN"}, {"ArrowUp", "UP"}, {"ArrowDown", "DOWN"},
        {"ArrowLeft", "LEFT"}, {"ArrowRight", "RIGHT"}, {"Insert", "INS"}, {"Delete", "DEL"},
        {"Numpad8", "UP"}, {"Numpad3", "PGDN"}, {"Numpad0", "INS"}, {"NumpadDecimal", "DEL"},
    };
    for (const Case& c : cases) {
        const auto expected = pc::scanCodeForName(c.scriptName);
        ASSERT_TRUE(expected) << c.scriptName;
        EXPECT_EQ(pcScanCodeOfKeyCode(c.code, false), *expected) << c.code;
    }
}

TEST(BrowserKeys, PauseIsBreakWithCtrlAndKeysThePcLacksGiveNothing)
{
    EXPECT_EQ(pcScanCodeOfKeyCode("Pause", true), pc::scan::breakKey);
    EXPECT_EQ(pcScanCodeOfKeyCode("Pause", false), 0);
    for (const char* code : {"", "F11", "F12", "MetaLeft", "ContextMenu", "Key", "KeyAB", "Keya", "Digit",
                             "Digit10", "AudioVolumeUp", "Unidentified"})
        EXPECT_EQ(pcScanCodeOfKeyCode(code, false), 0) << code;
}

} // namespace
} // namespace host
