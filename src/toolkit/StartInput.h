#pragma once
// Start and end of the toolkit's input: the key ring, the "/NOMOUSE" switch, the mouse, the
// keyboard and break interrupts, and the default pointer shape.
namespace toolkit {

// Scans (and edits) the recorded command line, finds the mouse unless the switch forbids it,
// takes over interrupts 09h, 1Bh and 23h and arranges stopInput to run at program exit.
void startInput();

// Puts the three interrupt vectors back and, with a mouse, resets the driver (which also drops
// the event routine).
void stopInput();

} // namespace toolkit
