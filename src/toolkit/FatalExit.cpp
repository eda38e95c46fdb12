/*
 * Keeps a fatal message in the shared buffer, ends the program, and prints it once graphics are
 * closed and text mode is back.
 */
#include "toolkit/FatalExit.h"

#include "platform/graphics/Graphics.h"
#include "platform/pc/ExitRoutines.h"
#include "toolkit/Globals.h"

#include <cstdio>
#include <cstring>

namespace toolkit {

void fatalExit(const char* message) { fatalExit(message, 1); }

void fatalExit(const char* message, int status)
{
    // strncpy leaves no terminator when the message fills the buffer, hence the explicit one
    // below.
    std::strncpy(fatalMessage, message, fatalMessageSize - 1);
    fatalMessage[fatalMessageSize - 1] = '\0';
    pc::exitProgram(status);
}

void restoreTextScreen()
{
    gfx::closegraph();
    gfx::restorecrtmode();
    std::printf("%s\n", fatalMessage);
    std::fflush(stdout);
}

} // namespace toolkit
