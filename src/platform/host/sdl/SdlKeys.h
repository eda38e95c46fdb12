#pragma once
// Host keys as PC keyboard make codes.
#include <SDL.h>

#include <cstdint>

namespace host {

// The make code for a host key, 0 for keys the PC keyboard does not have. Pause with Ctrl held
// is Break.
uint8_t pcScanCode(SDL_Scancode key, bool ctrlHeld);

} // namespace host
