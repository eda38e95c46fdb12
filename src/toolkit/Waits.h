#pragma once
// The toolkit's waits on the user. They poll the input (a loop over InputState fields that never
// polls would hang), so the pointer keeps moving, an input script moves on and a break ends the
// program while they wait.
namespace toolkit {

// Until no mouse button is down.
void waitForNoButton();

// Until a key code is in the key ring, a keystroke in the BIOS keyboard buffer or a mouse button
// is down; nothing is taken.
void waitForKeyOrButton();

} // namespace toolkit
