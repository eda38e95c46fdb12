/*
 * Emulates int 10h and the CRTC and status ports for the adapter fitted to the machine. The
 * constructor starts memory in a monochrome or colour text mode; int10 function 00h and outside
 * callers change modes through setMode, which keeps memory, palette and the BIOS mode byte in
 * step. The in and out methods answer false for ports the adapter does not decode, leaving the
 * reply to the caller.
 */
#include "platform/pc/VideoBios.h"

#include "platform/pc/Machine.h"

namespace pc {

namespace {
// Display combination codes the BIOS reports: 8 VGA with analogue colour display, 0Ch MCGA with
// analogue colour display.
constexpr uint8_t dccVgaColour = 0x08;
constexpr uint8_t dccMcgaColour = 0x0C;
// EGA switch setting for an enhanced colour display (its half indexes the display table to 3).
constexpr uint8_t egaSwitchesEnhanced = 0x09;
// Hercules status port: bit 7 low during vertical retrace; bits 4..6 the card's identity.
constexpr uint8_t hercPlusId = 0x10;
constexpr uint8_t inColorId = 0x50;
// The retrace bit of 3BAh flips after every 64 reads.
constexpr unsigned retraceReads = 64;  // reads between changes of the retrace bit
} // namespace

VideoBios::VideoBios(Adapter adapter, VideoMemory& memory, Palette& palette, BiosData& biosData)
    : adapter_(adapter), memory_(memory), palette_(palette), biosData_(biosData)
{
    // Every adapter that is neither MDA nor Hercules, including none, starts in the colour text
    // mode.
    const bool mono = adapter == Adapter::mda || isHercules();
    memory_.setMode(mono ? modes::mono80 : modes::text80);
    biosData_.poke(biosdata::videoMode, memory_.mode().biosMode);
}

bool VideoBios::isHercules() const
{
    return adapter_ == Adapter::herc || adapter_ == Adapter::hercplus || adapter_ == Adapter::incolor;
}

bool VideoBios::hasColourCrtc() const
{
    return adapter_ == Adapter::vga || adapter_ == Adapter::ega || adapter_ == Adapter::mcga ||
           adapter_ == Adapter::cga;
}

bool VideoBios::hasMonoCrtc() const { return adapter_ == Adapter::mda || isHercules(); }

void VideoBios::setMode(const VideoMode& mode)
{
    memory_.setMode(mode);
    palette_.reset();
    // Hercules modes leave 0040:0049 alone, so function 0Fh goes on reporting the previous mode.
    if (mode.layout != MemoryLayout::hercules) biosData_.poke(biosdata::videoMode, mode.biosMode);
}

void VideoBios::int10(Registers& regs)
{
    // Without an adapter every function returns with the registers untouched.
    if (adapter_ == Adapter::none) return;
    const bool vgaClass = adapter_ == Adapter::vga || adapter_ == Adapter::mcga;
    const bool egaClass = adapter_ == Adapter::vga || adapter_ == Adapter::ega;
    switch (regs.ah()) {
    case 0x00: {  // set video mode
        // Bit 7 of AL is ignored, so AL = 83h selects mode 3 like 03h.
        const uint8_t number = regs.al() & 0x7F;
        const VideoMode* mode = nullptr;
        switch (number) {
        case 0x03: if (hasColourCrtc()) mode = &modes::text80; break;
        case 0x07: if (hasMonoCrtc()) mode = &modes::mono80; break;
        case 0x06: if (hasColourCrtc()) mode = &modes::cga640x200; break;
        case 0x0E: case 0x10: if (egaClass) mode = number == 0x0E ? &modes::ega640x200 : &modes::ega640x350; break;
        case 0x12: if (adapter_ == Adapter::vga) mode = &modes::vga640x480; break;
        default: break;
        }
        // A number the adapter does not offer leaves the mode as it was.
        if (mode) setMode(*mode);
        break;
    }
    case 0x0F: {  // current video mode
        const uint8_t number = biosData_.peek(biosdata::videoMode);
        regs.setAl(number);
        regs.setAh(80);  // columns
        regs.setBh(0);
        break;
    }
    case 0x10:  // palette registers (EGA, VGA)
        // Only subfunction 00h is served: BL picks the register (0..15) and BH, cut to 0..63 by
        // the palette, gives its colour.
        if (egaClass && regs.al() == 0x00) palette_.setEntry(regs.bl() & 15, regs.bh());
        break;
    case 0x12:  // alternate select: BL = 10h returns the EGA information
        if (egaClass && regs.bl() == 0x10) {
            regs.setBh(0);     // colour mode in effect
            regs.setBl(3);     // 256 KB of memory
            regs.setCh(0);     // feature bits
            regs.setCl(egaSwitchesEnhanced);
        }
        break;
    case 0x1A:  // display combination code
        // AL = 1Ah signals that the call is supported; on other adapters AL keeps 00h.
        if (vgaClass && regs.al() == 0x00) {
            regs.setAl(0x1A);
            regs.setBl(adapter_ == Adapter::vga ? dccVgaColour : dccMcgaColour);
            regs.setBh(0);
        }
        break;
    default: break;
    }
}

bool VideoBios::in(uint16_t port, uint8_t& value)
{
    switch (port) {
    case 0x3D4: if (!hasColourCrtc()) return false; value = colourIndex_; return true;
    // Data reads and writes use only the low five bits of the index, so index 28h reaches register
    // 08h.
    case 0x3D5: if (!hasColourCrtc()) return false; value = colourCrtc_[colourIndex_ & 31]; return true;
    case 0x3B4: if (!hasMonoCrtc()) return false; value = monoIndex_; return true;
    case 0x3B5: if (!hasMonoCrtc()) return false; value = monoCrtc_[monoIndex_ & 31]; return true;
    case 0x3BA:
        if (!hasMonoCrtc()) return false;
        if (adapter_ == Adapter::mda) {
            value = 0xF0;  // the MDA's bit 7 never changes
        } else {
            // Reads 0..63 give bit 7 set, 64..127 clear, and so on; a Hercules Plus answers 91h,
            // then 11h.
            const bool retrace = (statusReads_++ / retraceReads) & 1;
            const uint8_t id = adapter_ == Adapter::hercplus ? hercPlusId
                             : adapter_ == Adapter::incolor  ? inColorId : 0;
            value = uint8_t((retrace ? 0x00 : 0x80) | id | 0x01);
        }
        return true;
    default: return false;
    }
}

// Port 3BAh is read-only here: writes to it return false.
bool VideoBios::out(uint16_t port, uint8_t value)
{
    switch (port) {
    case 0x3D4: if (!hasColourCrtc()) return false; colourIndex_ = value; return true;
    case 0x3D5: if (!hasColourCrtc()) return false; colourCrtc_[colourIndex_ & 31] = value; return true;
    case 0x3B4: if (!hasMonoCrtc()) return false; monoIndex_ = value; return true;
    case 0x3B5: if (!hasMonoCrtc()) return false; monoCrtc_[monoIndex_ & 31] = value; return true;
    default: return false;
    }
}

// The free function forwards to the machine's video BIOS.
void int10(Registers& regs) { machine().videoBios().int10(regs); }

} // namespace pc
