#pragma once
// The X connection under an SDL window. Xlib ends the whole process when the connection to the X
// server is lost (the server went away, or the window was killed); here a lost connection is
// only noted, so that the window can report it as a break and the program ends through its own
// break action and exit routines.
#include <SDL.h>

namespace host {

// Starts watching the connection of `window` when it is on X; does nothing on other displays.
void watchDisplayConnection(SDL_Window* window);

// True once the connection was lost; nothing more may then be asked of the display.
bool displayConnectionLost();

} // namespace host
