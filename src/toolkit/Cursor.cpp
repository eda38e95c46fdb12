#include "toolkit/Cursor.h"

#include "toolkit/Globals.h"
#include "toolkit/Input.h"
#include "toolkit/MouseEvents.h"

#include "platform/pc/MouseDriver.h"
#include "platform/pc/Registers.h"

namespace toolkit {

namespace {

// The pointer never covers more than this box: 16 pixels at any bit offset within 3 bytes, and
// room below.
constexpr int pointerBox = 24;

bool pointerBoxOverlaps(const ScreenRect& rect)
{
    const int left = inputState.x & ~7;
    const int top = inputState.y;
    const int right = left + pointerBox - 1;
    const int bottom = top + pointerBox - 1;
    return left <= rect.x2 && rect.x1 <= right && top <= rect.y2 && rect.y1 <= bottom;
}

// The drawn pointer takes the shape and colour of the input state.
void copyLookToDrivers()
{
    rasterState.cursorShape = inputState.cursorShape;
    rasterState.cursorColour = int16_t(inputState.cursorColour);
    rasterState.hotX = 0;
    rasterState.hotY = 0;
}

void redrawIfShown()
{
    if (!inputState.cursorShown) return;
    const bool took = takeCursorLock();
    rasterOps.moveCursor(inputState.x, inputState.y);
    if (took) releaseCursorLock();
}

} // namespace

bool takeCursorLock()
{
    if (inputState.cursorLock) return false;
    inputState.cursorLock = 1;
    return true;
}

void releaseCursorLock()
{
    inputState.cursorLock = 0;
    if (!pointerMoveMissed) return;
    pointerMoveMissed = false;
    if (!inputState.mousePresent) return;
    // Moves the mouse driver reported while the lock was held were not made: the pointer goes
    // to where the driver has it now (function 3).
    pc::Registers regs;
    regs.ax = 0x03;
    pc::int33(regs);
    const int16_t x = int16_t(regs.cx), y = int16_t(regs.dx);
    if (x == inputState.x && y == inputState.y) return;
    inputState.cursorLock = 1;
    inputState.x = x;
    inputState.y = y;
    if (inputState.cursorShown) rasterOps.moveCursor(x, y);
    inputState.cursorLock = 0;
}

void hideCursor()
{
    if (!inputState.cursorShown) return;
    // Cleared first, so that no report moves the pointer again; a lock held now can only be the
    // main flow's own, so there is nothing to wait for before erasing.
    inputState.cursorShown = 0;
    rasterOps.eraseCursor();
}

void showCursor()
{
    if (inputState.cursorShown) return;
    rasterOps.drawCursor(inputState.x, inputState.y);
    inputState.cursorShown = 1;
}

uint8_t protectRect(const ScreenRect& rect)
{
    const uint8_t wasShown = inputState.cursorShown;
    if (++inputState.protectDepth != 1) return wasShown;
    if (inputState.cursorShown && pointerBoxOverlaps(rect)) hideCursor();
    if (inputState.cursorShown) protectHoldsLock = takeCursorLock();
    return wasShown;
}

void unprotectRect(uint8_t wasShown)
{
    if (inputState.protectDepth == 0) return;  // unbalanced: nothing is protected
    if (--inputState.protectDepth != 0) return;
    if (protectHoldsLock) {
        protectHoldsLock = false;
        releaseCursorLock();
    }
    if (wasShown) showCursor();
}

void setPointerPosition(int x, int y)
{
    const bool took = takeCursorLock();
    inputState.x = int16_t(x);
    inputState.y = int16_t(y);
    if (inputState.mousePresent) setMouseDriverPosition(inputState.x, inputState.y);
    if (inputState.cursorShown) rasterOps.moveCursor(inputState.x, inputState.y);
    if (took) releaseCursorLock();
}

void setPointerLimits(const ScreenRect& limits)
{
    inputState.xMin = int16_t(limits.x1);
    inputState.yMin = int16_t(limits.y1);
    inputState.xMax = int16_t(limits.x2);
    inputState.yMax = int16_t(limits.y2);
    if (!inputState.mousePresent) return;
    pc::Registers regs;
    regs.ax = 0x07;
    regs.cx = uint16_t(limits.x1);
    regs.dx = uint16_t(limits.x2);
    pc::int33(regs);
    regs.ax = 0x08;
    regs.cx = uint16_t(limits.y1);
    regs.dx = uint16_t(limits.y2);
    pc::int33(regs);
    setMouseDriverPosition(inputState.x, inputState.y);
}

void setCursorShape(const CursorShape& shape)
{
    inputState.cursorShape = shape;
    copyLookToDrivers();
    redrawIfShown();
}

void setCursorColour(int colour)
{
    inputState.cursorColour = uint16_t(colour);
    copyLookToDrivers();
    redrawIfShown();
}

} // namespace toolkit
