#pragma once
// The toolkit's main loop: each pass reads the pointer and the keys, finds the panel under the
// pointer and calls the handler of its hit area or of a key binding. Every menu command and
// dialog of a program runs inside one of these handlers.
#include "toolkit/panels/Panel.h"

#include <cstdint>

namespace toolkit {

// Shows the pointer, then runs dispatchEvent for ever.
[[noreturn]] void runEventLoop();
// One pass of the main loop; the result is not used.
uint16_t dispatchEvent();

// What a bound key does: with a panel, the handler gets the binding's panel and data while that
// panel is shown and enabled, else the speaker beeps; without a panel, the handler gets the panel
// and hit area under the pointer.
void runKeyBinding(KeyBinding* binding, Panel* under, HitArea* area);
// The short refusal beep: 500 Hz for 25 ms.
void refusalBeep();
// The second of the current minute of the clock (0 to 59).
int clockSecond();

} // namespace toolkit
