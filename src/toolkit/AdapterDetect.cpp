/*
 * Detects up to two display adapters. detectAdapters first asks the video BIOS for its display
 * combination; when it answers, that result stands, except that MDA entries are cleared so the
 * port test can tell MDA from Hercules. Without that answer it tries the EGA BIOS call, a CRT
 * controller at the colour ports and then the monochrome ports, each find filling primary before
 * secondary. Finally, with two older adapters fitted, the one matching the current video mode is
 * moved to primary.
 */
#include "toolkit/AdapterDetect.h"

#include "platform/pc/Ports.h"
#include "platform/pc/VideoBios.h"

#include <utility>

namespace toolkit {

namespace {

// Display combination code -> (adapter, display).
AdapterEntry fromCombinationCode(uint8_t code)
{
    switch (code) {
    case 1: return {adapterCode::mda, displayCode::monochrome};
    case 2: return {adapterCode::cga, displayCode::colour};
    case 4: return {adapterCode::ega, displayCode::enhanced};
    case 5: return {adapterCode::ega, displayCode::monochrome};
    case 7: return {adapterCode::vga, displayCode::analogueMonochrome};
    case 8: return {adapterCode::vga, displayCode::analogueColour};
    case 10: return {adapterCode::mcga, displayCode::enhanced};
    case 11: return {adapterCode::mcga, displayCode::analogueMonochrome};
    case 12: return {adapterCode::mcga, displayCode::analogueColour};
    default: return {};
    }
}

void add(AdapterRecord& record, AdapterEntry entry)
{
    // The first find fills primary and any later one overwrites secondary.
    if (record.primary.adapter == adapterCode::none) record.primary = entry;
    else record.secondary = entry;
}

// A short pause for the CRT controller, counted in loop turns.
void waitTurns(int turns)
{
    // volatile keeps the otherwise empty loop from being optimised away.
    volatile int counter = 0;
    for (int turn = 0; turn < turns; ++turn) counter = turn;
    (void)counter;
}

// A CRT controller answers at `indexPort` if a value written to its cursor-position register
// reads back.
bool crtcAnswers(const AdapterProbe& probe, uint16_t indexPort)
{
    const uint16_t dataPort = uint16_t(indexPort + 1);
    // Selects register 0Fh, saves its value, writes 0x66, and after the pause restores the old
    // value whatever the answer.
    probe.out(indexPort, 0x0F);
    const uint8_t old = probe.in(dataPort);
    probe.out(dataPort, 0x66);
    waitTurns(256);
    const uint8_t answer = probe.in(dataPort);
    probe.out(dataPort, old);
    return answer == 0x66;
}

void testEga(AdapterRecord& record, const AdapterProbe& probe, bool& cgaTest, bool& monoTest)
{
    pc::Registers regs;
    regs.setAh(0x12);
    regs.setBl(0x10);
    probe.int10(regs);
    // BL still 10h after the call means no EGA BIOS answered.
    if (regs.bl() == 0x10) return;
    static constexpr uint8_t displays[6] = {2, 3, 1, 2, 3, 1};
    // CL halved picks one of six table entries; CL 4 gives entry 2, display 1, so the monochrome
    // test is skipped; anything from 12 up gives none.
    const int index = regs.cl() / 2;
    const uint8_t display = index < 6 ? displays[index] : displayCode::none;
    add(record, {adapterCode::ega, display});
    if (display == displayCode::monochrome) monoTest = false;
    else cgaTest = false;
}

void testMonochrome(AdapterRecord& record, const AdapterProbe& probe)
{
    if (!crtcAnswers(probe, 0x3B4)) return;
    const uint8_t first = probe.in(0x3BA) & 0x80;
    bool changed = false;
    // If bit 7 of port 3BAh never changes in 32768 reads the card is taken as an MDA; a changing
    // bit sends it to the Hercules test on bits 4 to 6.
    for (int read = 0; read < 32768 && !changed; ++read) changed = (probe.in(0x3BA) & 0x80) != first;
    if (!changed) {
        add(record, {adapterCode::mda, displayCode::monochrome});
        return;
    }
    switch (probe.in(0x3BA) & 0x70) {
    case 0x00: add(record, {adapterCode::hercules, displayCode::monochrome}); break;
    case 0x10: add(record, {adapterCode::herculesPlus, displayCode::monochrome}); break;
    default: add(record, {adapterCode::herculesInColor, displayCode::enhanced}); break;
    }
}

} // namespace

AdapterProbe machineProbe()
{
    return {&pc::int10, &pc::inportb, &pc::outportb};
}

void detectAdapters(AdapterRecord& record, const AdapterProbe& probe)
{
    record = {};
    bool egaTest = true, cgaTest = true, monoTest = true;

    pc::Registers regs;
    regs.ax = 0x1A00;
    probe.int10(regs);
    if (regs.al() == 0x1A) {
        record.primary = fromCombinationCode(regs.bl());
        record.secondary = fromCombinationCode(regs.bh());
        egaTest = cgaTest = monoTest = false;
        for (AdapterEntry* entry : {&record.primary, &record.secondary})
            if (entry->adapter == adapterCode::mda) {
                *entry = {};
                monoTest = true;
            }
    }

    if (egaTest) testEga(record, probe, cgaTest, monoTest);
    if (cgaTest && crtcAnswers(probe, 0x3D4)) add(record, {adapterCode::cga, displayCode::colour});
    if (monoTest) testMonochrome(record, probe);

    if (record.primary.adapter != 0 && record.secondary.adapter != 0 &&
        record.primary.adapter < 4 && record.secondary.adapter < 4) {
        pc::Registers mode;
        mode.setAh(0x0F);
        probe.int10(mode);
        const bool monoMode = (mode.al() & 7) == 7;
        const bool monoFirst = record.primary.display == displayCode::monochrome;
        if (monoMode != monoFirst) std::swap(record.primary, record.secondary);
    }
}

} // namespace toolkit
