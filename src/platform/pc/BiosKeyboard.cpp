#include "platform/pc/BiosKeyboard.h"

#include "platform/pc/Machine.h"
#include "platform/pc/ScanCodes.h"

namespace pc {

namespace {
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
} // namespace

void BiosKeyboard::handleScanCode(uint8_t code)
{
    const uint8_t make = code & 0x7F;
    const bool release = code & scan::released;
    uint8_t state = biosData_.peek(biosdata::shiftState);
    if (const uint8_t bit = shiftBit(make)) {
        state = release ? uint8_t(state & ~bit) : uint8_t(state | bit);
        biosData_.poke(biosdata::shiftState, state);
        return;
    }
    if (release) return;
    const bool ctrl = state & 0x04;
    if (ctrl && make == scan::breakKey) {
        // Ctrl-Break: the BIOS empties its buffer, leaves a zero word and raises INT 1Bh.
        flush();
        push(0x0000);
        raiseInterrupt(vector::ctrlBreak);
        return;
    }
    if (ctrl && !(state & 0x08) && make == scan::c) {
        // Ctrl-C: DOS's break check takes it out of the buffer and raises INT 23h.
        raiseInterrupt(vector::ctrlC);
        return;
    }
    if (const auto word = biosKeyWord(make, state)) push(*word);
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
    case 0:
        for (;;) {
            pollInput();
            if (const auto word = machine().keyboard().read()) return *word;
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
