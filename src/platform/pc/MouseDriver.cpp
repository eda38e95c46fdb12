/*
 * Emulates the mouse driver's position, ranges and buttons, fed by host events through
 * hardwareMove and hardwareButtons and driven by the program through int33. Changes become event
 * bits, which report filters through the mask before calling the program's event routine. A
 * position set by the program goes to the position listener, not the event routine.
 */
#include "platform/pc/MouseDriver.h"

#include "platform/pc/Machine.h"

#include <algorithm>

namespace pc {

uint16_t MouseDriver::reset(int screenWidth, int screenHeight)
{
    if (!installed_) return 0;
    xMin_ = 0;
    yMin_ = 0;
    xMax_ = screenWidth - 1;
    yMax_ = screenHeight - 1;
    // Centres the pointer: a 640 by 200 screen gives 320, 100.
    x_ = (xMax_ + 1) / 2;
    y_ = (yMax_ + 1) / 2;
    mask_ = 0;
    routine_ = nullptr;
    return 0xFFFF;
}

void MouseDriver::setPosition(int x, int y)
{
    x_ = std::clamp(x, xMin_, xMax_);
    y_ = std::clamp(y, yMin_, yMax_);
    if (positionListener_) positionListener_(x_, y_);
}

void MouseDriver::setHorizontalRange(int min, int max)
{
    xMin_ = std::min(min, max);
    xMax_ = std::max(min, max);
    x_ = std::clamp(x_, xMin_, xMax_);
}

void MouseDriver::setVerticalRange(int min, int max)
{
    yMin_ = std::min(min, max);
    yMax_ = std::max(min, max);
    y_ = std::clamp(y_, yMin_, yMax_);
}

void MouseDriver::setEventRoutine(uint16_t mask, MouseEventRoutine routine)
{
    mask_ = mask;
    routine_ = routine;
}

void MouseDriver::hardwareMove(int x, int y)
{
    if (!installed_) return;
    const int nx = std::clamp(x, xMin_, xMax_);
    const int ny = std::clamp(y, yMin_, yMax_);
    // Only a real change reports an event; a move clamped back to the same spot at a range edge
    // reports nothing.
    if (nx == x_ && ny == y_) return;
    x_ = nx;
    y_ = ny;
    report(mouseevent::moved);
}

void MouseDriver::hardwareButtons(uint16_t buttons)
{
    if (!installed_) return;
    buttons &= 3;
    // Edges against the previous state: going from 1 (left down) to 2 (right down) gives down 2
    // and up 1, so right-pressed and left-released come in one report.
    const uint16_t down = buttons & ~buttons_;
    const uint16_t up = buttons_ & ~buttons;
    uint16_t events = 0;
    if (down & 1) events |= mouseevent::leftPressed;
    if (up & 1) events |= mouseevent::leftReleased;
    if (down & 2) events |= mouseevent::rightPressed;
    if (up & 2) events |= mouseevent::rightReleased;
    buttons_ = buttons;
    if (events) report(events);
}

void MouseDriver::report(uint16_t events)
{
    const uint16_t wanted = events & mask_;
    if (routine_ && wanted) routine_(wanted, buttons_, int16_t(x_), int16_t(y_));
}

MouseDriver& mouseDriver() { return machine().mouse(); }

void int33(Registers& regs)
{
    MouseDriver& mouse = mouseDriver();
    if (!mouse.installed()) return;
    switch (regs.ax) {
    case 0x00:
    {
        const VideoMemory& video = machine().video();
        const bool graphics = video.mode().graphics();
        // In text modes the driver works in a 640 by 200 coordinate space.
        regs.ax = mouse.reset(graphics ? video.width() : 640, graphics ? video.height() : 200);
    }
        regs.bx = 2;
        break;
    case 0x03:
        regs.bx = mouse.buttons();
        regs.cx = uint16_t(mouse.x());
        regs.dx = uint16_t(mouse.y());
        break;
    case 0x04: mouse.setPosition(int16_t(regs.cx), int16_t(regs.dx)); break;
    case 0x07: mouse.setHorizontalRange(int16_t(regs.cx), int16_t(regs.dx)); break;
    case 0x08: mouse.setVerticalRange(int16_t(regs.cx), int16_t(regs.dx)); break;
    default: break;
    }
}

} // namespace pc
