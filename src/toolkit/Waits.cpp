/*
 * Waits built on the platform's polling waitUntil; each one ends on its own condition or on a seen
 * break.
 */
#include "toolkit/Waits.h"

#include "toolkit/BreakHandling.h"
#include "toolkit/Input.h"
#include "toolkit/KeyRing.h"

#include "platform/pc/Machine.h"
#include "platform/pc/Waits.h"

namespace toolkit {

bool breakPending()
{
    if (!inputState.breakSeen) return false;
    // Runs the break action through pollBreak. If that returns, true still tells the caller to
    // stop.
    pollBreak();
    return true;
}

void waitForNoButton()
{
    pc::waitUntil("no button down", [] { return inputState.buttons == 0 || breakPending(); });
}

void waitForKeyOrButton()
{
    pc::waitUntil("a key or a button", [] {
        const KeyRing& ring = keyRing;
        // Reads inputState.breakSeen directly rather than calling breakPending, so no break action
        // runs inside this wait.
        return ring.readPos != ring.writePos || pc::machine().keyboard().peek().has_value()
            || inputState.buttons != 0 || inputState.breakSeen;
    });
}

} // namespace toolkit
