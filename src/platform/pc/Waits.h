#pragma once
// Waiting on the emulated PC. Every wait polls the input, so the keyboard and mouse routines run,
// a script moves on, its end and Ctrl-Break wake the wait, and an idle wait costs next to nothing.
// A wait entered from inside an interrupt routine could never end (the event pump does not run
// inside itself): that is a fatal error with a message naming the wait, never a silent spin.
#include <functional>

namespace pc {

// Exit status of a wait entered from inside an interrupt routine.
inline constexpr int waitInInterruptStatus = 70;

// Polls the input until `done` answers true; `done` is asked after each poll. `what` names the
// wait in the fatal error ("a keystroke", "no button down", ...).
void waitUntil(const char* what, const std::function<bool()>& done);

// Ends the program (exit routines, status waitInInterruptStatus) when called from inside an
// interrupt routine, saying that a wait for `what` was entered there.
void refuseWaitInInterrupt(const char* what);

} // namespace pc
