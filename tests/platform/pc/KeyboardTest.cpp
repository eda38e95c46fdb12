/*
 * Checks how key events reach a program: press builds make and break codes, deliver hands them to
 * the machine, and the BIOS keyboard routine turns them into buffer words and shift-state bits,
 * read back through bioskey (1 peeks, 0 takes, 2 gives the shift state). Also covers the break
 * vectors, a program's own keyboard routine chaining to the BIOS one, a full buffer, and key
 * names.
 */
#include "MachineFixture.h"

#include "platform/pc/BiosKeyboard.h"
#include "platform/pc/Ports.h"
#include "platform/pc/ScanCodes.h"

namespace pc {
namespace {

using test::MachineTest;

// Make codes go in the given order and break codes (bit 7 set) in reverse, so modifiers are held
// around the key: {2Ah, 1Eh} gives 2Ah, 1Eh, 9Eh, AAh.
std::vector<HostEvent> press(std::initializer_list<uint8_t> codes)
{
    std::vector<HostEvent> events;
    for (uint8_t c : codes) events.push_back(HostEvent::key(c));
    for (auto it = std::rbegin(codes); it != std::rend(codes); ++it)
        events.push_back(HostEvent::key(uint8_t(*it | 0x80)));
    return events;
}

struct StrokeCase {
    std::initializer_list<uint8_t> keys;
    // The scan code is in the high byte and the character in the low, e.g. 1E61h for a; keys with
    // no character have 0 in the low byte.
    uint16_t word;
};

TEST_F(MachineTest, KeystrokesLandInTheBiosBufferAsAUsBiosPutsThem)
{
    const StrokeCase cases[] = {
        {{0x1E}, 0x1E61},              // a
        {{0x2A, 0x1E}, 0x1E41},        // Shift+A
        {{0x36, 0x03}, 0x0340},        // right Shift+2: @
        {{0x1D, 0x1E}, 0x1E01},        // Ctrl+A
        {{0x1D, 0x1C}, 0x1C0A},        // Ctrl+Enter
        {{0x38, 0x1E}, 0x1E00},        // Alt+A
        {{0x2A, 0x0F}, 0x0F00},        // Shift+Tab
        {{0x0F}, 0x0F09},              // Tab
        {{0x3B}, 0x3B00},              // F1
        {{0x2A, 0x44}, 0x5D00},        // Shift+F10
        {{0x48}, 0x4800},              // Up
        {{0x2A, 0x4B}, 0x4B00},        // Shift+Left, Num Lock off: still Left
        {{0x1D, 0x4D}, 0x7400},        // Ctrl+Right
        {{0x01}, 0x011B},              // Esc
        {{0x0E}, 0x0E08},              // Backspace
        {{0x39}, 0x3920},              // Space
        {{0x2A, 0x28}, 0x2822},        // Shift+': "
        {{0x53}, 0x5300},              // Del
    };
    for (const auto& c : cases) {
        deliver(press(c.keys));
        EXPECT_EQ(bioskey(1), c.word) << std::hex << c.word;
        EXPECT_EQ(bioskey(0), c.word);
        EXPECT_EQ(bioskey(1), 0);
        EXPECT_EQ(bioskey(2), 0) << "shift state after all keys went up";
    }
}

// Caps Lock and Num Lock: each press turns its bit of the shift-state byte round (a key held
// down repeats its make code without turning it again), and the BIOS buffer gets what a US BIOS
// gives under them.
TEST_F(MachineTest, CapsLockAndNumLockChangeTheKeystrokes)
{
    const uint8_t caps = scan::capsLock, num = scan::numLock;
    struct Step {
        std::vector<HostEvent> keys;
        uint8_t locks;       // the lock bits of the shift state afterwards
        uint16_t word;       // the keystroke in the buffer, 0 for none
    };
    // The first step presses Caps Lock twice with one release, so it turns only once; in the 70h
    // mask Caps Lock is 40h and Num Lock 20h.
    const Step steps[] = {
        {{HostEvent::key(caps), HostEvent::key(caps), HostEvent::key(caps | 0x80)}, 0x40, 0},
        {press({0x1E}), 0x40, 0x1E41},        // A
        {press({0x2A, 0x1E}), 0x40, 0x1E61},  // Shift turns it round: a
        {press({0x02}), 0x40, 0x0231},        // digits stay digits: 1
        {press({0x2A, 0x02}), 0x40, 0x0221},  // and Shift still gives !
        {press({0x1D, 0x1E}), 0x40, 0x1E01},  // Ctrl+A
        {press({0x48}), 0x40, 0x4800},        // Up
        {press({num}), 0x60, 0},
        {press({0x48}), 0x60, 0x4838},        // keypad 8
        {press({0x2A, 0x48}), 0x60, 0x4800},  // Shift with Num Lock: Up
        {press({0x4C}), 0x60, 0x4C35},        // keypad 5
        {press({0x53}), 0x60, 0x532E},        // keypad .
        {press({caps}), 0x20, 0},
        {press({0x1E}), 0x20, 0x1E61},        // a
        {press({num}), 0x00, 0},
        {press({0x48}), 0x00, 0x4800},        // Up
        {press({0x2A, 0x4D}), 0x00, 0x4D00},  // Shift+Right: Right
        {press({0x4C}), 0x00, 0},             // keypad 5 gives nothing
    };
    int n = 0;
    for (const Step& step : steps) {
        ++n;
        deliver(step.keys);
        // The word checked is the first in the buffer; the loop below empties it before the next
        // step.
        EXPECT_EQ(bioskey(2) & 0x70, step.locks) << "step " << n;
        EXPECT_EQ(bioskey(1), step.word) << "step " << n;
        while (bioskey(1)) bioskey(0);
    }
    EXPECT_EQ(scanCodeForName("capslock"), caps);
    EXPECT_EQ(scanCodeForName("NUMLOCK"), num);
}

TEST_F(MachineTest, ShiftStateByteFollowsTheModifiers)
{
    // Left Shift sets 02h; right Shift, Ctrl and Alt bring it to 0Fh; releasing left Shift (AAh)
    // and Ctrl (9Dh) leaves 0Fh − 02h − 04h = 09h.
    deliver({HostEvent::key(0x2A)});
    EXPECT_EQ(bioskey(2), 0x02);
    deliver({HostEvent::key(0x36), HostEvent::key(0x1D), HostEvent::key(0x38)});
    EXPECT_EQ(peekBiosData(biosdata::shiftState), 0x0F);
    deliver({HostEvent::key(0xAA), HostEvent::key(0x9D)});
    EXPECT_EQ(bioskey(2), 0x09);
}

int breaks = 0, ctrlCs = 0;
void countBreak() { ++breaks; }
void countCtrlC() { ++ctrlCs; }

TEST_F(MachineTest, CtrlBreakAndCtrlCRaiseTheBreakVectors)
{
    breaks = ctrlCs = 0;
    setvect(vector::ctrlBreak, countBreak);
    setvect(vector::ctrlC, countCtrlC);
    // Ctrl+Break runs the INT 1Bh routine and Ctrl+C the INT 23h one; the zero word Ctrl+Break
    // leaves is peeked as −1, so it differs from an empty buffer.
    deliver(press({0x1D, scan::breakKey}));
    EXPECT_EQ(breaks, 1);
    deliver(press({0x1D, scan::c}));
    EXPECT_EQ(ctrlCs, 1);
    EXPECT_EQ(bioskey(1), -1) << "Ctrl-Break leaves a zero word";
    bioskey(0);
    EXPECT_EQ(bioskey(1), 0) << "Ctrl-C is taken by the break check";
    // A host break request runs only the INT 1Bh routine when one is taken.
    deliver({HostEvent::breakRequest()});
    EXPECT_EQ(breaks, 2);
    EXPECT_EQ(ctrlCs, 1) << "a program that took INT 1Bh gets no INT 23h for a break";
}

TEST_F(MachineTest, UntakenBreakVectorsPassTheBreakOnToDosWhichEndsTheProgram)
{
    // With neither break vector taken, the break ends the program with code 1 in a child process;
    // once INT 23h is taken, the break reaches that routine instead.
    EXPECT_EXIT(deliver({HostEvent::breakRequest()}), ::testing::ExitedWithCode(1), "");
    ctrlCs = 0;
    setvect(vector::ctrlC, countCtrlC);
    deliver({HostEvent::breakRequest()});
    EXPECT_EQ(ctrlCs, 1);
}

std::vector<uint8_t> seen;
InterruptRoutine saved = nullptr;
void recordingKeyboard()
{
    // Reads the scan code from port 60h as a replacement routine must; every code other than Up's
    // make and break (48h, C8h) goes on to the saved BIOS routine.
    const uint8_t code = inportb(0x60);
    seen.push_back(code);
    if ((code & 0x7F) != 0x48) {
        saved();  // chain to the BIOS
        return;
    }
    // For Up, the routine does the port work itself: it sets bit 7 of port 61h and sends 20h to
    // port 20h, in place of the BIOS routine it did not chain to.
    outportb(0x61, inportb(0x61) | 0x80);
    outportb(0x20, 0x20);
}

TEST_F(MachineTest, AReplacedKeyboardInterruptReadsMakeAndBreakCodesAndMayChain)
{
    seen.clear();
    saved = getvect(vector::keyboard);
    setvect(vector::keyboard, recordingKeyboard);
    deliver(press({0x48}));
    deliver(press({0x1E}));
    // Every make and break code reaches the routine, but only A's go on to the buffer.
    EXPECT_EQ(seen, (std::vector<uint8_t>{0x48, 0xC8, 0x1E, 0x9E}));
    EXPECT_EQ(bioskey(0), 0x1E61) << "the chained key reached the buffer";
    EXPECT_EQ(bioskey(1), 0) << "the handled key did not";
}

TEST_F(MachineTest, AFullBiosBufferDropsTheNewestKeystroke)
{
    // Keystroke i has scan code 10h + i mod 10, so the 15th (i = 14) is 14h, t.
    for (int i = 0; i < 20; ++i) deliver(press({uint8_t(0x10 + (i % 10))}));
    int count = 0;
    uint16_t last = 0;
    while (int w = bioskey(1)) {
        last = uint16_t(w);
        bioskey(0);
        ++count;
    }
    // Keystrokes past the capacity are dropped, not the oldest ones.
    EXPECT_EQ(count, int(BiosKeyboard::capacity));
    EXPECT_EQ(last, 0x1474) << "the 15th keystroke (t) is the last one kept";
}

TEST(ScanCodes, KeyNamesAndTypedCharacters)
{
    struct NameCase {
        const char* name;
        int code;
    };
    // Names match whatever their case; names not in the table, such as F11, PAUSE, an empty name
    // or two letters, give no code.
    const NameCase names[] = {{"A", 0x1E}, {"z", 0x2C}, {"0", 0x0B}, {"1", 0x02}, {"F1", 0x3B},
                              {"F10", 0x44}, {"ENTER", 0x1C}, {"esc", 0x01}, {"PGDN", 0x51},
                              {"BREAK", 0x46}, {"CTRL", 0x1D}, {"SHIFT", 0x2A}, {"ALT", 0x38},
                              {"F11", -1}, {"F0", -1}, {"PAUSE", -1}, {"", -1}, {"AB", -1}};
    for (const auto& n : names) {
        const auto code = scanCodeForName(n.name);
        EXPECT_EQ(code ? int(*code) : -1, n.code) << n.name;
    }

    EXPECT_EQ(keyStrokeForChar('A')->scanCode, 0x1E);
    EXPECT_TRUE(keyStrokeForChar('A')->shift);
    EXPECT_FALSE(keyStrokeForChar('a')->shift);
    EXPECT_TRUE(keyStrokeForChar('?')->shift);
    EXPECT_EQ(keyStrokeForChar('?')->scanCode, 0x35);
    EXPECT_EQ(keyStrokeForChar('.')->scanCode, 0x34);
    // Tab and a byte above 7Fh give no keystroke.
    EXPECT_FALSE(keyStrokeForChar('\t'));
    EXPECT_FALSE(keyStrokeForChar('\xE9'));
}

} // namespace
} // namespace pc
