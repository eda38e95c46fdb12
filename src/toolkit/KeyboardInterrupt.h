#pragma once
// The toolkit's keyboard interrupt routine: hot keys go to their handlers or into the key ring,
// the cursor keys and Home, End, Enter, Page Up, Page Down and Tab drive the pointer while
// keyboard emulation is on, and every other key goes on to the BIOS handler.
#include <cstdint>

namespace toolkit {

// Installed on interrupt 09h; reads the scan code from port 60h.
void keyboardInterrupt();

// The pointer emulation of the keyboard: true when the scan code is one of the keys that drive
// the pointer (and so was taken), false when it belongs to the BIOS.
bool emulatePointerKey(uint8_t scanCode);

} // namespace toolkit
