// A toolkit program that waits in one chosen way, as the editor's commands do, so that tests can
// see how each way of ending the program reaches it there. The first argument names the wait:
//   pointer  spins on the pointer until the right button is down (as point entry does)
//   keyring  spins until a hot key is in the key ring
//   bioskey  reads BIOS keystrokes for ever
//   button   waits for a key or a button, then for no button down
//   busy     never polls at all
// It prints "waiting" once the wait is about to begin, and its one exit routine of its own says
// "exit routines ran" on standard error.
#include "platform/graphics/Graphics.h"
#include "platform/host/HostSetup.h"
#include "platform/pc/BiosKeyboard.h"
#include "platform/pc/ExitRoutines.h"
#include "toolkit/BreakHandling.h"
#include "toolkit/Cursor.h"
#include "toolkit/GraphicsStart.h"
#include "toolkit/Input.h"
#include "toolkit/KeyRing.h"
#include "toolkit/StartInput.h"
#include "toolkit/Waits.h"

#include <cstdio>
#include <string>

using namespace toolkit;

int main(int argc, char** argv)
{
    const std::string wait = argc > 1 ? argv[1] : "pointer";
    host::startHost();
    commandLine = {1, argv};
    startGraphics();
    pc::addExitRoutine("note", [] { std::fputs("exit routines ran\n", stderr); });
    startInput();
    setPointerLimits(wholeScreen());
    inputState.breakAction = endWithBye;
    showCursor();
    std::puts("waiting");
    std::fflush(stdout);

    if (wait == "pointer") {
        int16_t x, y;
        while (!(readPointer(x, y) & mouseButton::right)) {}
    } else if (wait == "keyring") {
        while (!keyWaiting()) {}
    } else if (wait == "bioskey") {
        for (;;) pc::bioskey(0);  // a loop that reads keystrokes, as a text entry does
    } else if (wait == "button") {
        waitForKeyOrButton();
        waitForNoButton();
    } else if (wait == "busy") {
        volatile unsigned long spins = 0;
        for (;;) spins = spins + 1;
    }
    std::puts("the wait returned");
    return 0;
}
