// In a file of its own: the X headers define macros (None, Bool, Status) that clash with other
// names.
#include "platform/host/sdl/DisplayConnection.h"

#include "platform/pc/EventPump.h"

#include <SDL_syswm.h>
#include <unistd.h>
#include <X11/Xlib.h>

#include <csignal>

namespace host {

namespace {

volatile std::sig_atomic_t lost = 0;

// Xlib calls this on any of the process's connections; SDL keeps more than one. It must not
// return: Xlib would end the process on its own.
int onConnectionLost(Display*)
{
    if (lost) _exit(1);  // lost again while the program was ending
    lost = 1;
    pc::breakAtOnce();
}

} // namespace

void watchDisplayConnection(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSetIOErrorHandler(onConnectionLost);
}

bool displayConnectionLost() { return lost != 0; }

} // namespace host
