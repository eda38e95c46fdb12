// The X window behind an SDL window, in a file of its own: the X headers define macros (None,
// Bool, Status) that would clash with the test framework's names.
#include <SDL.h>
#include <SDL_syswm.h>

namespace host {

unsigned long x11WindowOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return static_cast<unsigned long>(info.info.x11.window);
}

} // namespace host
