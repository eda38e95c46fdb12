#pragma once

#include <cstddef>

namespace board {

// Both programs read a whole board into memory and keep it to the end of the run (Plotwell) or
// for as long as it is edited (the editor): the heap that holds it is asked to grow in large
// pages, so that filling it costs a handful of page faults instead of one per 4 KiB.

// Reserves the heap's first stretch of address space in one piece and asks the system to back it
// with large pages. Does nothing where the system or its C library offers no such thing, and when
// the address space or data size is limited (the reservation must never be what runs out).
// Called once, at the start of a program.
void useLargeHeapPages();

// The board about to be read needs about `bytes` more of the heap: the free room at the heap's top
// is made that large, in one piece, and backed with large pages. Does nothing for less than two
// large pages and under the same conditions as above. The room is not given back to the system
// while the program runs (it is there to be filled).
void reserveLargeHeapPages(std::size_t bytes);

} // namespace board
