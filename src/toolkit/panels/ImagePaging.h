#pragma once
// Paging of saved images: when an image allocation runs short, the images of the panels lowest
// in the stack go out to the memory manager's store, and each comes back when its panel is
// touched again (PanelImage does that). A panel's image is either in the arena or in the store,
// never both; locked and pinned panels keep theirs in memory.
#include "toolkit/panels/Panel.h"

#include <cstdint>

namespace toolkit {

// Moves the panel's image to the store, unless it is locked, pinned, out already or missing.
void pageOutImage(Panel* panel);
// Pages images out from the lowest panel up until an image block of `size` bytes can be had;
// whether one can.
bool makeRoom(uint32_t size);
// Brings a paged-out image back (declared with PanelImage, which calls it).
void pageInImage(Panel* panel);

// The out-of-memory handler of the image allocator: makes room for the failed request (with
// 8192 bytes to spare if it can) and asks for a retry (2), or ends the program with the abort
// box "MORE MEMORY PLEASE!!!".
int panelOutOfMemory(uint32_t size);

} // namespace toolkit
