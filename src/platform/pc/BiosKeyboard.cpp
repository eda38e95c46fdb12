/*
 * Emulates the BIOS side of the keyboard. Each scan code from port 60h either updates the
 * shift-state and held-lock bytes in the BIOS data area, raises the Ctrl-C or Ctrl-Break
 * interrupt, or becomes a word in a bounded buffer. bioskey and INT 16h read that buffer and the
 * shift byte, and they poll input before they look, so that keys can arrive while a program loops
 * on them.
 */
#include "platform/pc/BiosKeyboard.h"

#include "platform/pc/Machine.h"
#include "platform/pc/ScanCodes.h"
#include "platform/pc/Waits.h"

namespace pc {

namespace {
// These are the same bit values as shiftbit's rightShift, leftShift, ctrl and alt, for keys that
// count while held rather than toggling.
uint8_t shiftBit(uint8_t make)
{
    switch (make) {
    case scan::rightShift: return 0x01;
    case scan::leftShift: return 0x02;
    case scan::ctrl: return 0x04;
    case scan::alt: return 0x08;
    default: return 0;
    }
}

uint8_t lockBit(uint8_t make)
{
    switch (make) {
    case scan::capsLock: return shiftbit::capsLock;
    case scan::numLock: return shiftbit::numLock;
    case scan::scrollLock: return shiftbit::scrollLock;
    default: return 0;
    }
}
} // namespace

void BiosKeyboard::handleScanCode(uint8_t code)
{
    // Bit 7 marks a release, so a make code and its release name the same key.
    const uint8_t make = code & 0x7F;
    const bool release = code & scan::released;
    uint8_t state = biosData_.peek(biosdata::shiftState);
    if (const uint8_t bit = shiftBit(make)) {
        state = release ? uint8_t(state & ~bit) : uint8_t(state | bit);
        biosData_.poke(biosdata::shiftState, state);
        return;
    }
    const bool ctrl = state & shiftbit::ctrl;
    // Ctrl with the break key skips the lock handling even when that key is a lock key, so that it
    // reaches the Ctrl-Break test below.
    if (const uint8_t bit = lockBit(make); bit && !(ctrl && make == scan::breakKey)) {
        // A lock key turns its state round when it goes down; held down, it repeats its make
        // code, which must not turn it again.
        uint8_t held = biosData_.peek(biosdata::keysHeld);
        if (release) {
            held = uint8_t(held & ~bit);
        } else if (!(held & bit)) {
            held = uint8_t(held | bit);
            biosData_.poke(biosdata::shiftState, uint8_t(state ^ bit));
        }
        biosData_.poke(biosdata::keysHeld, held);
        return;
    }
    // Past this point only makes act; releases of ordinary keys are dropped.
    if (release) return;
    if (ctrl && make == scan::breakKey) {
        ctrlBreak();
        return;
    }
    // Bit 0x08 is Alt, so Ctrl-Alt-C goes on as an ordinary key.
    if (ctrl && !(state & 0x08) && make == scan::c) {
        // Ctrl-C: DOS's break check takes it out of the buffer and raises INT 23h.
        raiseInterrupt(vector::ctrlC);
        return;
    }
    if (const auto word = biosKeyWord(make, state)) push(*word);
}

void BiosKeyboard::ctrlBreak()
{
    flush();
    // The zero word left behind is what bioskey(1) reports as -1.
    push(0x0000);
    raiseInterrupt(vector::ctrlBreak);
}

std::optional<uint16_t> BiosKeyboard::peek() const
{
    if (buffer_.empty()) return std::nullopt;
    return buffer_.front();
}

std::optional<uint16_t> BiosKeyboard::read()
{
    if (buffer_.empty()) return std::nullopt;
    const uint16_t word = buffer_.front();
    buffer_.pop_front();
    return word;
}

void BiosKeyboard::push(uint16_t word)
{
    if (buffer_.size() < capacity) buffer_.push_back(word);
}

void biosKeyboardInterrupt()
{
    Machine& m = machine();
    m.keyboard().handleScanCode(m.keyboardData);
}

void int16(Registers& regs)
{
    switch (regs.ah()) {
    case 0x00: case 0x10: regs.ax = uint16_t(bioskey(0)); break;
    case 0x01: case 0x11: regs.ax = uint16_t(bioskey(1)); break;
    case 0x02: case 0x12: regs.setAl(uint8_t(bioskey(2))); break;
    default: break;
    }
}

int bioskey(int command)
{
    Machine& m = machine();
    switch (command) {
    case 0: {
        waitUntil("a keystroke", [] { return machine().keyboard().peek().has_value(); });
        // waitUntil returns only once a word is waiting, so this read finds one.
        return *machine().keyboard().read();
    }
    case 1: {
        pollInput();
        const auto word = machine().keyboard().peek();
        // A waiting zero word (after Ctrl-Break) reads as -1, so that it is not taken for none.
        return word ? (*word ? int(*word) : -1) : 0;
    }
    case 2:
        pollInput();
        return m.keyboard().shiftState();
    default: return 0;
    }
}

} // namespace pc
