#pragma once
// The mouse: finding and setting up the driver, and the event routine it calls on every move and
// button change.
#include <cstdint>

namespace toolkit {

// Finds a working mouse driver, sets its ranges to the pointer limits' extent and installs
// mouseEventHandler for moves, presses and releases of both buttons. 1 when there is a mouse.
uint8_t detectMouse();

// Tells the mouse driver where the pointer is (function 4), so that its next report starts there.
void setMouseDriverPosition(int16_t x, int16_t y);

// The driver's event routine: events, button state and position of the latest report.
void mouseEventHandler(uint16_t events, uint16_t buttons, int16_t x, int16_t y);

} // namespace toolkit
