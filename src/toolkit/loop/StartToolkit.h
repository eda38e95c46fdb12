#pragma once
// The start of the whole toolkit: memory, graphics, input, error handlers, styles and desktop.
#include <cstdint>

namespace toolkit {

// Bytes of the far heap left to the program's ordinary heap; the program sets it before
// startToolkit (the editor leaves 100000).
extern uint32_t heapReserve;

// Sizes the memory arena, starts graphics and input, confines the pointer to the screen, installs
// the memory handlers and the break action that ends the program with "BYE...", takes the
// monochrome styles on two-colour screens and draws the desktop.
void startToolkit();

} // namespace toolkit
