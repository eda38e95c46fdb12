#include "platform/pc/Ports.h"

#include "platform/pc/Machine.h"

namespace pc {

uint8_t inportb(uint16_t port)
{
    Machine& m = machine();
    switch (port) {
    case 0x60: return m.keyboardData;
    case 0x61: return m.systemControl;
    default: break;
    }
    uint8_t value = 0xFF;
    if (m.videoBios().in(port, value)) return value;
    return 0xFF;
}

void outportb(uint16_t port, uint8_t value)
{
    Machine& m = machine();
    switch (port) {
    case 0x20: return;  // end of interrupt: nothing is pending in the emulated controller
    case 0x61: m.systemControl = value; return;
    default: break;
    }
    m.videoBios().out(port, value);
}

} // namespace pc
