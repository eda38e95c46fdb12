#pragma once
// The emulated PC's clock: the run time's delay routine, a millisecond clock, the time of day as
// DOS reports it, and the clock that what the program times by counting input polls follows.
//
// Live, the clock is the host's. Under an input script it is counted, not measured: one
// millisecond passes with each input poll (and the length of each delay), so that everything
// timed by it happens at the same poll in every run of the script.
#include <cstdint>

namespace pc {

// Waits `milliseconds`; the screen is kept shown meanwhile.
void delay(unsigned milliseconds);

// Milliseconds of the emulated clock since the machine started.
uint64_t milliseconds();

// Input polls as the emulated clock counts them, for what is timed "every N polls" (a text
// caret's blink). Under a script, exactly the polls made; live, one per millisecond, so that the
// pace stays the same whether idle polls sleep up to a frame or input keeps them busy.
uint64_t pollClock();

// The time of day in seconds since midnight, in hundredths as DOS gives it: the host's local
// time when the machine started plus the emulated clock; under a script the day starts at
// 0:00:00. Wraps at midnight.
double timeOfDay();

inline constexpr double secondsPerDay = 86400.0;

} // namespace pc
