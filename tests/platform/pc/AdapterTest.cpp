/*
 * Checks that each emulated adapter answers a program's detection probes and BIOS mode calls as
 * that card would, and that adapter names are read from text and the environment. probe() tries
 * its probes in order and returns the first answer; each case calls fit() first, so the probe sees
 * only the card just fitted.
 */
#include "MachineFixture.h"

#include "platform/pc/BiosData.h"
#include "platform/pc/Ports.h"
#include "platform/pc/VideoBios.h"

#include <utility>

namespace pc {
namespace {

using test::MachineTest;

// The probes a program's adapter detection makes, with the display combination table and the
// EGA switch table of the BIOS documentation: (adapter, display) of the card found first.
std::pair<int, int> probe()
{
    std::pair<int, int> found{0, 0};
    Registers r;
    // AH = 1Ah, AL = 00h asks for the display combination; AL comes back as 1Ah only from a BIOS
    // that has the call, and BL then holds the code.
    r.ax = 0x1A00;
    int10(r);
    if (r.al() == 0x1A) {
        static const std::pair<int, int> dcc[] = {{0, 0}, {1, 1}, {2, 2}, {0, 0}, {3, 3}, {3, 1}, {0, 0},
                                                  {5, 4}, {5, 5}, {0, 0}, {4, 3}, {4, 4}, {4, 5}};
        // BL indexes dcc, e.g. BL = 8 gives (5, 5), which the vga case expects; codes of 13 and up
        // give (0, 0).
        return r.bl() < 13 ? dcc[r.bl()] : std::pair<int, int>{0, 0};
    }
    r = {};
    r.setAh(0x12);
    r.setBl(0x10);
    int10(r);
    // A card that answers the 12h/10h call changes BL, and CL then holds the switch setting; CL /
    // 2 mod 6 picks the display, e.g. CL = 9 gives index 4 and display 3.
    if (r.bl() != 0x10) {
        static const int display[] = {2, 3, 1, 2, 3, 1};
        return {3, display[(r.cl() / 2) % 6]};
    }
    // Writes 0Fh to the index port and a test byte to the data port after it; the register answers
    // if the byte reads back, and the old value is written back either way.
    auto crtcAnswers = [](uint16_t port) {
        outportb(port, 0x0F);
        const uint8_t old = inportb(port + 1);
        outportb(port + 1, 0x66);
        const bool answers = inportb(port + 1) == 0x66;
        outportb(port + 1, old);
        return answers;
    };
    if (crtcAnswers(0x3D4)) return {2, 2};
    if (crtcAnswers(0x3B4)) {
        // Bit 7 of port 3BAh changing within 32768 reads gives an id from bits 4–6 of that read;
        // if it never changes, the card is taken as (1, 1).
        const uint8_t first = inportb(0x3BA) & 0x80;
        for (int i = 0; i < 32768; ++i) {
            const uint8_t status = inportb(0x3BA);
            if ((status & 0x80) != first) {
                const int id = status & 0x70;
                return id == 0 ? std::pair{128, 1} : id == 0x10 ? std::pair{129, 1} : std::pair{130, 3};
            }
        }
        return {1, 1};
    }
    return found;
}

struct AdapterCase {
    Adapter adapter;
    std::pair<int, int> expected;
    uint8_t startMode;
};

// startMode is the mode AH = 0Fh reports right after fitting: 7 for the cards found at 3B4h, 3 for
// the rest; with no adapter fitted it is not checked.
TEST_F(MachineTest, DetectionProbesFindTheFittedAdapter)
{
    const AdapterCase cases[] = {
        {Adapter::vga, {5, 5}, 3},        {Adapter::mcga, {4, 5}, 3},     {Adapter::ega, {3, 3}, 3},
        {Adapter::cga, {2, 2}, 3},        {Adapter::herc, {128, 1}, 7},   {Adapter::hercplus, {129, 1}, 7},
        {Adapter::incolor, {130, 3}, 7},  {Adapter::mda, {1, 1}, 7},      {Adapter::none, {0, 0}, 3},
    };
    for (const auto& c : cases) {
        fit(c.adapter);
        EXPECT_EQ(probe(), c.expected) << adapterName(c.adapter);
        if (c.adapter != Adapter::none) {
            Registers r;
            r.setAh(0x0F);
            int10(r);
            EXPECT_EQ(r.al(), c.startMode) << adapterName(c.adapter);
        }
    }
}

// The BIOS data byte and the machine's video mode must agree on whether the card took the mode:
// here EGA refuses 12h and CGA refuses 10h.
TEST_F(MachineTest, ModeSetsFollowWhatTheAdapterCanShow)
{
    struct Case {
        Adapter adapter;
        uint8_t mode;
        bool takes;
    };
    const Case cases[] = {
        {Adapter::vga, 0x12, true}, {Adapter::vga, 0x10, true}, {Adapter::ega, 0x12, false},
        {Adapter::ega, 0x10, true}, {Adapter::mcga, 0x06, true}, {Adapter::cga, 0x06, true},
        {Adapter::cga, 0x10, false},
    };
    for (const auto& c : cases) {
        fit(c.adapter);
        Registers r;
        r.ax = c.mode;  // AH = 00h
        int10(r);
        EXPECT_EQ(peekBiosData(biosdata::videoMode) == c.mode, c.takes)
            << adapterName(c.adapter) << " mode " << int(c.mode);
        EXPECT_EQ(machine().video().mode().biosMode == c.mode, c.takes);
    }
}

// CARVIX_ADAPTER falls back to vga when unset or unknown, and is unset at the end so later tests
// see no setting.
TEST_F(MachineTest, CarvixAdapterNamesParse)
{
    EXPECT_EQ(parseAdapter("herc"), Adapter::herc);
    EXPECT_EQ(parseAdapter("InColor"), Adapter::incolor);
    EXPECT_EQ(parseAdapter("svga"), std::nullopt);
    setenv("CARVIX_ADAPTER", "hercplus", 1);
    EXPECT_EQ(adapterFromEnvironment(), Adapter::hercplus);
    setenv("CARVIX_ADAPTER", "bogus", 1);
    EXPECT_EQ(adapterFromEnvironment(), Adapter::vga);
    unsetenv("CARVIX_ADAPTER");
    EXPECT_EQ(adapterFromEnvironment(), Adapter::vga);
}

} // namespace
} // namespace pc
