/*
 * Waits for modal loops; on each poll of input, a break that has been seen ends the wait.
 */
#include "toolkit/dialogs/Waits.h"

#include "toolkit/BreakHandling.h"
#include "toolkit/Input.h"

namespace toolkit {

bool breakPending()
{
    if (!inputState.breakSeen) return false;
    pollBreak();
    return true;
}

void waitForButtonsUp()
{
    int16_t x, y;
    while (readPointer(x, y) != 0 && !breakPending()) {
    }
}

} // namespace toolkit
