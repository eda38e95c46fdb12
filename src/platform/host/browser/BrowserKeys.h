#pragma once
// Browser keys as PC keyboard make codes. A key is named by its KeyboardEvent.code, the physical
// key whatever the user's layout, as the PC keyboard's scan codes name physical keys too.
#include <cstdint>
#include <string_view>

namespace host {

// The make code for the key `code` ("KeyA", "Digit1", "ArrowUp", "NumpadEnter", ...), 0 for keys
// the PC keyboard does not have. Pause with Ctrl held is Break.
uint8_t pcScanCodeOfKeyCode(std::string_view code, bool ctrlHeld);

} // namespace host
