/*
 * Starts and stops the toolkit's input. startInput empties the key ring, scans the recorded
 * command line for the no-mouse switch and detects the mouse only when it is allowed. It then
 * saves the keyboard, Ctrl-Break and Ctrl-C vectors and installs the toolkit's handlers in their
 * place. Last, it registers stopInput as an exit routine and pollBreak as the poll start routine.
 * stopInput undoes these steps, and it restores the vectors only while savedVectors.taken is set,
 * so a second call leaves them alone.
 */
#include "toolkit/StartInput.h"

#include "toolkit/BreakHandling.h"
#include "toolkit/Cursor.h"
#include "toolkit/Input.h"
#include "toolkit/KeyRing.h"
#include "toolkit/KeyboardInterrupt.h"
#include "toolkit/MouseEvents.h"

#include "platform/pc/Clock.h"
#include "platform/pc/EventPump.h"
#include "platform/pc/ExitRoutines.h"
#include "platform/pc/MouseDriver.h"
#include "platform/pc/Registers.h"
#include "platform/pc/Speaker.h"
#include "platform/pc/Vectors.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace toolkit {

namespace {

constexpr const char* noMouseSwitch = "/NOMOUSE";

void upperCase(char* text)
{
    // The cast keeps bytes above 127 from reaching toupper as negative values, which it does not
    // accept.
    for (; *text; ++text) *text = char(std::toupper(static_cast<unsigned char>(*text)));
}

// Upper-cases every argument after the program name; an argument holding the switch beeps and
// is emptied. True when the mouse may be used.
bool scanCommandLine()
{
    bool mouseAllowed = true;
    for (int i = 1; i < commandLine.argc; ++i) {
        char* argument = commandLine.argv[i];
        if (!argument) continue;
        upperCase(argument);
        // strstr finds the switch anywhere inside an argument, so an argument that merely contains
        // "/NOMOUSE" also counts.
        if (std::strstr(argument, noMouseSwitch)) {
            pc::sound(1000);
            pc::delay(50);
            pc::nosound();
            // Emptying the argument in place removes the switch from the recorded command line.
            argument[0] = '\0';
            mouseAllowed = false;
        }
    }
    return mouseAllowed;
}

} // namespace

void startInput()
{
    clearKeyRing();
    const bool mouseAllowed = scanCommandLine();
    // With the switch given, detection is skipped and the mouse counts as absent.
    inputState.mousePresent = mouseAllowed ? detectMouse() : 0;
    // Moves the driver's pointer to the toolkit's pointer position so the two agree from the
    // start.
    if (inputState.mousePresent) setMouseDriverPosition(inputState.x, inputState.y);

    savedVectors.keyboard = pc::getvect(pc::vector::keyboard);
    savedVectors.ctrlBreak = pc::getvect(pc::vector::ctrlBreak);
    savedVectors.ctrlC = pc::getvect(pc::vector::ctrlC);
    // The flag marks the saved vectors as valid, so stopInput restores only vectors that were
    // actually saved.
    savedVectors.taken = true;
    pc::setvect(pc::vector::keyboard, keyboardInterrupt);
    pc::setvect(pc::vector::ctrlBreak, breakInterrupt);
    pc::setvect(pc::vector::ctrlC, breakInterrupt);

    // Registered only after the vectors are taken, so an exit from this point on puts them back.
    pc::addExitRoutine("input", stopInput);
    // A break ends the program at the next input poll of any kind, wherever the program waits.
    pc::setPollStartRoutine(pollBreak);

    setCursorShape(arrowShape);
}

void stopInput()
{
    pc::setPollStartRoutine(nullptr);
    if (savedVectors.taken) {
        pc::setvect(pc::vector::keyboard, savedVectors.keyboard);
        pc::setvect(pc::vector::ctrlBreak, savedVectors.ctrlBreak);
        pc::setvect(pc::vector::ctrlC, savedVectors.ctrlC);
        savedVectors.taken = false;
    }
    if (inputState.mousePresent) {
        pc::Registers regs;
        regs.ax = 0x00;
        // Function 00h of interrupt 33h resets the mouse driver.
        pc::int33(regs);
    }
}

} // namespace toolkit
