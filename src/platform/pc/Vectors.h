#pragma once
// The interrupt vectors a program may take over: 09h (keyboard), 1Bh (Ctrl-Break) and 23h
// (Ctrl-C). The event pump raises them; a routine installed with setvect replaces the previous
// one and may chain to it by calling what getvect returned before.
#include <cstdint>

namespace pc {

using InterruptRoutine = void (*)();

namespace vector {
inline constexpr int keyboard = 0x09;
inline constexpr int ctrlBreak = 0x1B;
inline constexpr int ctrlC = 0x23;
} // namespace vector

InterruptRoutine getvect(int number);
void setvect(int number, InterruptRoutine routine);

// Runs the routine on `number`, as the hardware or BIOS raising that interrupt would.
void raiseInterrupt(int number);

} // namespace pc
