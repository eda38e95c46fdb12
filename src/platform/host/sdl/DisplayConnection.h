#pragma once
// The X connections under an SDL window. Xlib ends the whole process when a connection to the X
// server is lost (the server went away, or the window was killed), and control can never go back
// to the call that found it out; here a lost connection is a Ctrl-Break at once instead, so that
// the program ends through its own break action and exit routines.
#include <SDL.h>

namespace host {

// Starts watching the connections of `window` when it is on X; does nothing on other displays.
void watchDisplayConnection(SDL_Window* window);

// True once the connection was lost; nothing more may then be asked of the display.
bool displayConnectionLost();

} // namespace host
