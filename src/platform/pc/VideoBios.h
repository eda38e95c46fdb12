#pragma once
// The video BIOS and the adapter ports, answering as the fitted hardware would: the display
// combination call (AX = 1A00h), the EGA information call (AH = 12h, BL = 10h), mode set and
// query (AH = 00h, 0Fh), the CRT controllers at 3B4h/3D4h with their read-back, and the Hercules
// status port 3BAh whose bit 7 toggles with vertical retrace and whose bits 4..6 name the card.
#include "platform/pc/Adapter.h"
#include "platform/pc/BiosData.h"
#include "platform/pc/Palette.h"
#include "platform/pc/Registers.h"
#include "platform/pc/VideoMemory.h"

#include <array>
#include <cstdint>

namespace pc {

class VideoBios {
public:
    VideoBios(Adapter adapter, VideoMemory& memory, Palette& palette, BiosData& biosData);

    Adapter adapter() const { return adapter_; }

    void int10(Registers& regs);

    // Sets a graphics or text mode as the BIOS (or, for Hercules, the card's CRTC programming)
    // would: the video memory switches layout and clears, the palette returns to its defaults and
    // the BIOS data byte 0040:0049 follows.
    void setMode(const VideoMode& mode);

    // Port access for the ports this adapter decodes; false when the port is not the adapter's.
    bool in(uint16_t port, uint8_t& value);
    bool out(uint16_t port, uint8_t value);

private:
    bool hasColourCrtc() const;
    bool hasMonoCrtc() const;
    bool isHercules() const;

    Adapter adapter_;
    VideoMemory& memory_;
    Palette& palette_;
    BiosData& biosData_;
    std::array<uint8_t, 32> colourCrtc_{};
    std::array<uint8_t, 32> monoCrtc_{};
    uint8_t colourIndex_ = 0, monoIndex_ = 0;
    unsigned statusReads_ = 0;
};

// int 10h of the machine.
void int10(Registers& regs);

} // namespace pc
