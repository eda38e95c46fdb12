#include "toolkit/BreakHandling.h"

#include "toolkit/FatalExit.h"
#include "toolkit/Globals.h"
#include "toolkit/Input.h"
#include "toolkit/MouseEvents.h"

#include "platform/pc/MouseDriver.h"
#include "platform/pc/Registers.h"

namespace toolkit {

void breakInterrupt()
{
    inputState.breakSeen = 1;
    if (!inputState.mousePresent) return;
    // The break may have reached DOS, which resets the mouse driver: set it up again.
    inputState.mousePresent = detectMouse();
    setMouseDriverPosition(inputState.x, inputState.y);
    if (inputState.cursorShown) rasterOps.moveCursor(inputState.x, inputState.y);
}

void pollBreak()
{
    if (!inputState.breakSeen || !inputState.breakAction) return;
    const BreakAction action = inputState.breakAction;
    inputState.breakAction = nullptr;
    action(nullptr, nullptr);
}

uint16_t endWithBye(void*, void*)
{
    fatalExit("BYE...");
}

} // namespace toolkit
