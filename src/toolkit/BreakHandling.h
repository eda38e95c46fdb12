#pragma once
// Ctrl-Break and Ctrl-C: the break interrupt only notes the break, so DOS never aborts the
// program in the middle of its work; the next poll of the main loop, a dialog or a menu runs the
// break action, which ends the editor.
#include <cstdint>

namespace toolkit {

// Installed on interrupts 1Bh and 23h.
void breakInterrupt();

// After a break, runs the break action once (it is cleared before it runs).
void pollBreak();

// The break action of the editor: ends the program through the fatal exit with "BYE...".
uint16_t endWithBye(void* panel, void* hitArea);

} // namespace toolkit
