#pragma once
// The BIOS keyboard: the default keyboard interrupt handler that reads port 60h, keeps the
// shift-state byte at 0040:0017 and puts keystrokes into the 15-word keyboard buffer, and the
// INT 16h services that read that buffer.
#include "platform/pc/BiosData.h"
#include "platform/pc/Registers.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace pc {

class BiosKeyboard {
public:
    static constexpr std::size_t capacity = 15;  // a full buffer drops the keystroke

    explicit BiosKeyboard(BiosData& biosData) : biosData_(biosData) {}

    // What the BIOS handler on INT 9 does with one scan code from port 60h.
    void handleScanCode(uint8_t code);

    std::optional<uint16_t> peek() const;
    std::optional<uint16_t> read();
    void push(uint16_t word);
    void flush() { buffer_.clear(); }
    // Ctrl-Break: the buffer is emptied and left holding a zero word, then INT 1Bh is raised.
    void ctrlBreak();
    uint8_t shiftState() const { return biosData_.peek(biosdata::shiftState); }

private:
    BiosData& biosData_;
    std::deque<uint16_t> buffer_;
};

// INT 16h: AH = 00h wait for and read a keystroke, 01h peek (ZF as the result: AX = 0 when none
// waits), 02h shift state in AL. Each call is one input poll.
void int16(Registers& regs);

// The run time's keyboard routine: 0 waits for and reads a keystroke, 1 returns the waiting one
// without taking it (0 when none), 2 returns the shift state. Each call is one input poll.
int bioskey(int command);

// The default INT 9 routine (reads port 60h and hands the code to the BIOS keyboard).
void biosKeyboardInterrupt();

} // namespace pc
