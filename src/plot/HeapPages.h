#pragma once

namespace plot {

// Plotwell reads its whole board into memory at once and keeps it to the end of the run: the
// heap that holds it is asked to grow in large pages, so that filling it costs a handful of page
// faults instead of one per 4 KiB.

// Reserves the heap's first stretch of address space in one piece and asks the system to back it
// with large pages. Does nothing where the system or its C library offers no such thing, and when
// the address space or data size is limited (the reservation must never be what runs out).
void useLargeHeapPages();

} // namespace plot
