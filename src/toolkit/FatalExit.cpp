#include "toolkit/FatalExit.h"

#include "platform/graphics/Graphics.h"
#include "toolkit/Globals.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace toolkit {

void fatalExit(const char* message)
{
    std::strncpy(fatalMessage, message, fatalMessageSize - 1);
    fatalMessage[fatalMessageSize - 1] = '\0';
    std::exit(1);
}

void restoreTextScreen()
{
    gfx::closegraph();
    gfx::restorecrtmode();
    std::printf("%s\n", fatalMessage);
    std::fflush(stdout);
}

} // namespace toolkit
