#pragma once
// The emulated mouse driver of interrupt 33h: reset and detect (function 0), status (3), set
// position (4), horizontal and vertical ranges (7, 8) and the user event routine (0Ch), which the
// event pump calls with the event bits, the buttons and the position after each host mouse event.
#include "platform/pc/Registers.h"

#include <cstdint>

namespace pc {

namespace mouseevent {
inline constexpr uint16_t moved = 0x01, leftPressed = 0x02, leftReleased = 0x04,
                          rightPressed = 0x08, rightReleased = 0x10;
} // namespace mouseevent

// The routine registered with function 0Ch: AX event bits, BX buttons, CX x, DX y.
using MouseEventRoutine = void (*)(uint16_t events, uint16_t buttons, int16_t x, int16_t y);

class MouseDriver {
public:
    // False for a machine without a mouse driver: vector 33h is then empty and function 0 fails.
    bool installed() const { return installed_; }
    void setInstalled(bool installed) { installed_ = installed; }

    // Function 0 on a screen of that size (text modes: 640 x 200): full ranges, pointer in the
    // centre, no event routine; 0xFFFF when a driver is installed, else 0.
    uint16_t reset(int screenWidth, int screenHeight);
    // Function 3.
    uint16_t buttons() const { return buttons_; }
    int x() const { return x_; }
    int y() const { return y_; }
    // Function 4: clamps to the ranges; no event is reported.
    void setPosition(int x, int y);
    // Functions 7 and 8.
    void setHorizontalRange(int min, int max);
    void setVerticalRange(int min, int max);
    // Function 0Ch.
    void setEventRoutine(uint16_t mask, MouseEventRoutine routine);

    // The hardware side, driven by the event pump: the mouse moved to (x, y) in screen pixels, or
    // its buttons changed to `buttons` (bit 0 left, bit 1 right).
    void hardwareMove(int x, int y);
    void hardwareButtons(uint16_t buttons);

    // Called when the program moves the pointer (function 4), so that the host pointer follows.
    using PositionListener = void (*)(int x, int y);
    void setPositionListener(PositionListener listener) { positionListener_ = listener; }

private:
    void report(uint16_t events);

    bool installed_ = true;
    int x_ = 320, y_ = 100;
    int xMin_ = 0, xMax_ = 639, yMin_ = 0, yMax_ = 199;
    uint16_t buttons_ = 0;
    uint16_t mask_ = 0;
    MouseEventRoutine routine_ = nullptr;
    PositionListener positionListener_ = nullptr;
};

// The machine's mouse driver; int33 takes functions 0, 3, 4, 7 and 8 by register.
MouseDriver& mouseDriver();
void int33(Registers& regs);

} // namespace pc
