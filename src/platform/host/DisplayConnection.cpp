// In a file of its own: the X headers define macros (None, Bool, Status) that clash with other
// names.
#include "platform/host/DisplayConnection.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <csignal>

namespace host {

namespace {

volatile std::sig_atomic_t lost = 0;

// Xlib calls the first on a lost connection and then, instead of ending the process, the second;
// once it returns, Xlib marks the connection dead and its calls fail from then on.
int onConnectionError(Display*)
{
    lost = 1;
    return 0;
}

void onConnectionExit(Display*, void*) { lost = 1; }

} // namespace

void watchDisplayConnection(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSetIOErrorHandler(onConnectionError);
    XSetIOErrorExitHandler(info.info.x11.display, onConnectionExit, nullptr);
}

bool displayConnectionLost() { return lost != 0; }

} // namespace host
