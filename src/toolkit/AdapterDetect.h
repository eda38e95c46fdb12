#pragma once
// Finding the display adapters through the video BIOS and the adapters' ports.
#include "platform/pc/Registers.h"
#include "toolkit/AdapterRecord.h"

#include <cstdint>

namespace toolkit {

// The hardware detection talks to: interrupt 10h and the I/O ports.
struct AdapterProbe {
    void (*int10)(pc::Registers& regs);
    uint8_t (*in)(uint16_t port);
    void (*out)(uint16_t port, uint8_t value);
};

// The emulated PC's video BIOS and ports.
AdapterProbe machineProbe();

// Fills the record: the active adapter first when two are fitted.
void detectAdapters(AdapterRecord& record, const AdapterProbe& probe = machineProbe());

} // namespace toolkit
