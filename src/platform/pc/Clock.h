#pragma once
// The run time's delay routine and a millisecond clock.
#include <cstdint>

namespace pc {

// Waits `milliseconds`; the screen is kept shown meanwhile.
void delay(unsigned milliseconds);
// Milliseconds since the machine started.
uint64_t milliseconds();

} // namespace pc
