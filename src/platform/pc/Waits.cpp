/*
 * Before spinning on pollInput, the wait first refuses to run inside an interrupt routine. It asks
 * done only after each poll, so even a condition that is already true costs one poll.
 */
#include "platform/pc/Waits.h"

#include "platform/pc/EventPump.h"
#include "platform/pc/ExitRoutines.h"

#include <cstdio>

namespace pc {

void refuseWaitInInterrupt(const char* what)
{
    if (!inInterruptRoutine()) return;
    std::fprintf(stderr, "carvix: a wait for %s was entered inside an interrupt routine, where no input can arrive\n",
                 what);
    exitProgram(waitInInterruptStatus);
}

void waitUntil(const char* what, const std::function<bool()>& done)
{
    refuseWaitInInterrupt(what);
    for (;;) {
        pollInput();
        if (done()) return;
    }
}

} // namespace pc
