#pragma once
// The one owner of the program's state: puts every subsystem's globals back to their start values,
// as a program finds them when it starts, on a new machine fitted with `adapter`. Each subsystem
// keeps its globals, their start values and its reset in one place; this calls every reset. Records
// that live in the memory manager (the menus) are given back before the manager is reset; then the
// floors follow from the bottom up: the emulated PC and its graphics, the board, the board file,
// the toolkit and the views.
#include "platform/pc/Adapter.h"

void resetProgramState(pc::Adapter adapter = pc::Adapter::vga);
