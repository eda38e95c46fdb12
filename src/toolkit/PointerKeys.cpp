// The keyboard's control of the pointer: the cursor keys step it (finely while a Shift key is
// held), Tab jumps it sideways, and Home, End, Enter, Page Up and Page Down act as its buttons.
#include "toolkit/KeyboardInterrupt.h"

#include "toolkit/Cursor.h"
#include "toolkit/Globals.h"
#include "toolkit/Input.h"
#include "toolkit/KeyCode.h"
#include "toolkit/MouseEvents.h"

#include "platform/pc/BiosData.h"
#include "platform/pc/MouseDriver.h"
#include "platform/pc/Registers.h"

#include <algorithm>

namespace toolkit {

namespace {

namespace key {
inline constexpr uint8_t home = 0x47, up = 0x48, pgUp = 0x49, left = 0x4B, right = 0x4D,
                         end = 0x4F, down = 0x50, pgDn = 0x51, enter = 0x1C, tab = 0x0F;
inline constexpr uint8_t enterUp = 0x9C, homeUp = 0xC7, pgUpUp = 0xC9;
} // namespace key

void pressLeft()
{
    if (inputState.buttons & mouseButton::left) return;
    inputState.buttons |= mouseButton::left;
    inputState.lastEvent = pointerEvent::leftPressed;
}

void pressRight()
{
    if (inputState.buttons & mouseButton::right) return;
    inputState.buttons |= mouseButton::right;
    inputState.lastEvent = pointerEvent::rightPressed;
}

// Steps one coordinate towards a limit, unless it is there already; clamped to the limits.
void step(int16_t& coordinate, int delta, int16_t low, int16_t high)
{
    if (delta < 0 && coordinate <= low) return;
    if (delta > 0 && coordinate >= high) return;
    coordinate = int16_t(std::clamp(coordinate + delta, int(low), int(high)));
}

void stepPointer(uint8_t scanCode)
{
    if (!takeCursorLock()) return;  // someone is drawing near the pointer: the key is dropped
    const bool shift = pc::peekBiosData(pc::biosdata::shiftState) & shiftmask::eitherShift;
    const int h = shift ? inputState.fineHStep : inputState.hStep;
    const int v = shift ? inputState.fineVStep : inputState.vStep;
    const int16_t oldX = inputState.x, oldY = inputState.y;
    InputState& s = inputState;
    switch (scanCode) {
    case key::up: step(s.y, -v, s.yMin, s.yMax); break;
    case key::down: step(s.y, v, s.yMin, s.yMax); break;
    case key::left: step(s.x, -h, s.xMin, s.xMax); break;
    case key::right: step(s.x, h, s.xMin, s.xMax); break;
    case key::tab: step(s.x, (shift ? -4 : 4) * int(s.hStep), s.xMin, s.xMax); break;
    default: break;
    }
    if (s.x != oldX || s.y != oldY) {
        if (s.mousePresent) setMouseDriverPosition(s.x, s.y);
        if (s.cursorShown) rasterOps.moveCursor(s.x, s.y);
    }
    releaseCursorLock();
}

} // namespace

bool emulatePointerKey(uint8_t scanCode)
{
    switch (scanCode) {
    case key::home:
    case key::enter: pressLeft(); return true;
    case key::end: inputState.buttons |= mouseButton::left; return true;
    case key::pgUp: pressRight(); return true;
    case key::pgDn: inputState.buttons |= mouseButton::right; return true;
    case key::enterUp:
    case key::homeUp:
        inputState.buttons &= uint16_t(~mouseButton::left);
        inputState.lastEvent = pointerEvent::leftReleased;
        return true;
    case key::pgUpUp:
        inputState.buttons &= uint16_t(~mouseButton::right);
        inputState.lastEvent = pointerEvent::rightReleased;
        return true;
    case key::up:
    case key::down:
    case key::left:
    case key::right:
    case key::tab: stepPointer(scanCode); return true;
    default: return false;
    }
}

} // namespace toolkit
