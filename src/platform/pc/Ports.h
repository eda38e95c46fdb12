#pragma once
// The I/O ports of the emulated PC: the display adapters' CRT controllers, the Hercules status
// port, the EGA sequencer and graphics controller indices, the keyboard data port 60h, port 61h
// and the interrupt controller at 20h. Ports nobody answers read 0xFF.
#include <cstdint>

namespace pc {

uint8_t inportb(uint16_t port);
void outportb(uint16_t port, uint8_t value);

} // namespace pc
