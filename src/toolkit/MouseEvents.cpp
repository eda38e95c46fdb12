#include "toolkit/MouseEvents.h"

#include "toolkit/Cursor.h"
#include "toolkit/Globals.h"
#include "toolkit/Input.h"

#include "platform/pc/MouseDriver.h"
#include "platform/pc/Registers.h"

namespace toolkit {

namespace {
constexpr uint16_t allEvents = 0x1F;  // moves, left and right presses and releases

uint16_t callDriver(uint16_t function, uint16_t cx = 0, uint16_t dx = 0)
{
    pc::Registers regs;
    regs.ax = function;
    regs.cx = cx;
    regs.dx = dx;
    pc::int33(regs);
    return regs.ax;
}
} // namespace

void setMouseDriverPosition(int16_t x, int16_t y)
{
    pc::Registers regs;
    regs.ax = 0x04;
    regs.cx = uint16_t(x);
    regs.dx = uint16_t(y);
    pc::int33(regs);
}

uint8_t detectMouse()
{
    // An empty interrupt 33h vector means no driver was loaded.
    if (!pc::mouseDriver().installed()) return 0;
    if (callDriver(0x00) == 0) return 0;
    callDriver(0x07, 0, uint16_t(inputState.xMax));
    callDriver(0x08, 0, uint16_t(inputState.yMax));
    // Function 0Ch takes the routine's address in ES:DX, which a register record cannot carry.
    pc::mouseDriver().setEventRoutine(allEvents, mouseEventHandler);
    return 1;
}

void mouseEventHandler(uint16_t events, uint16_t buttons, int16_t x, int16_t y)
{
    if (events & pointerEvent::anyButton) {
        inputState.prevButtons = inputState.buttons;
        inputState.buttons = buttons;
    }
    inputState.lastEvent = events;
    if (!(events & pointerEvent::moved)) return;
    // While the pointer is locked the move waits: giving the lock back catches up with it.
    if (!takeCursorLock()) {
        pointerMoveMissed = true;
        return;
    }
    inputState.x = x;
    inputState.y = y;
    if (inputState.cursorShown) rasterOps.moveCursor(x, y);
    releaseCursorLock();
}

} // namespace toolkit
