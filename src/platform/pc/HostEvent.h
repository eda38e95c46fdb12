#pragma once
// One thing that happened on the host side, already in the emulated PC's terms: a scan code from
// the keyboard, the mouse at a screen pixel, the mouse buttons, or a request to break or to end.
#include <cstdint>

namespace pc {

struct HostEvent {
    enum class Kind : uint8_t {
        key,           // scanCode: make code, or make code | 0x80 on release
        mouseMove,     // x, y: screen pixels of the current mode
        mouseButtons,  // buttons: bit 0 left, bit 1 right
        breakRequest,  // Ctrl-Break from outside the keyboard (window closed, SIGINT, script end)
    };

    Kind kind = Kind::key;
    uint8_t scanCode = 0;
    uint16_t buttons = 0;
    int x = 0, y = 0;

    static HostEvent key(uint8_t code) { return {Kind::key, code, 0, 0, 0}; }
    static HostEvent move(int x, int y) { return {Kind::mouseMove, 0, 0, x, y}; }
    static HostEvent mouseButtons(uint16_t b) { return {Kind::mouseButtons, 0, b, 0, 0}; }
    static HostEvent breakRequest() { return {Kind::breakRequest, 0, 0, 0, 0}; }

    bool operator==(const HostEvent&) const = default;
};

} // namespace pc
