#pragma once
// The toolkit's waits on the user. Each pass is an input poll through the platform's Host, so the
// pointer keeps moving, an input script moves on, and the end of a script, Ctrl-Break and the
// browser's page wake them. After a break the break action runs (it ends the editor); where there
// is none, a wait that could last for ever gives up rather than spin. A wait entered inside an
// interrupt routine, where no input can arrive, is a fatal error naming it.
namespace toolkit {

// Until no mouse button is down, or a break was seen.
void waitForNoButton();

// Until a key code is in the key ring, a keystroke in the BIOS keyboard buffer or a mouse button
// is down, or a break was seen; nothing is taken and no break action runs (the caller decides).
void waitForKeyOrButton();

// A break was seen: runs the break action if there is one; waits stop and modal loops end.
bool breakPending();

} // namespace toolkit
