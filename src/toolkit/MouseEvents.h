#pragma once
// The mouse: finding and setting up the driver, and the event routine it calls on every move and
// button change.
#include <cstdint>

namespace toolkit {

// Finds a working mouse driver, sets its ranges to the pointer limits' extent and installs
// mouseEventHandler for moves, presses and releases of both buttons. 1 when there is a mouse.
uint8_t detectMouse();

// The driver's event routine: events, button state and position of the latest report.
void mouseEventHandler(uint16_t events, uint16_t buttons, int16_t x, int16_t y);

} // namespace toolkit
