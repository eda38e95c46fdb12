// Adapter detection against the emulated video BIOS and ports, two-card machines through a
// hand-made probe, and graphics start-up on each adapter.
#include "FreshProgram.h"
#include "platform/graphics/Graphics.h"
#include "platform/pc/BiosData.h"
#include "platform/pc/Machine.h"
#include "toolkit/AdapterDetect.h"
#include "toolkit/Fonts.h"
#include "toolkit/Globals.h"
#include "toolkit/GraphicsStart.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace toolkit::testing {
namespace {

// The emulated adapter to reset the machine with, and the primary entry detectAdapters should
// report for it.
struct DetectCase {
    pc::Adapter adapter;
    AdapterEntry primary;
};

class MachineDetectTest : public ::testing::TestWithParam<DetectCase> {};

TEST_P(MachineDetectTest, FindsTheFittedAdapter)
{
    ::test::resetAllGlobals(GetParam().adapter);
    AdapterRecord record;
    // Preset to something else, so the expected {0, 0} shows that detection writes the secondary
    // entry rather than leaving it.
    record.secondary = {9, 9};
    detectAdapters(record);
    EXPECT_EQ(record.primary, GetParam().primary);
    EXPECT_EQ(record.secondary, (AdapterEntry{0, 0}));
}

// The last argument names each instance after its adapter, so a failure shows which one.
INSTANTIATE_TEST_SUITE_P(
    Adapters, MachineDetectTest,
    ::testing::Values(DetectCase{pc::Adapter::vga, {5, 5}}, DetectCase{pc::Adapter::ega, {3, 3}},
                      DetectCase{pc::Adapter::mcga, {4, 5}}, DetectCase{pc::Adapter::cga, {2, 2}},
                      DetectCase{pc::Adapter::herc, {128, 1}}, DetectCase{pc::Adapter::hercplus, {129, 1}},
                      DetectCase{pc::Adapter::incolor, {130, 3}}, DetectCase{pc::Adapter::mda, {1, 1}},
                      DetectCase{pc::Adapter::none, {0, 0}}),
    [](const auto& info) { return std::string(pc::adapterName(info.param.adapter)); });

// A machine with two cards, for the cases a single emulated adapter cannot show.
struct TwoCards {
    // These flags pick which cards answer. currentMode is what function 0Fh reports, crtc and
    // index hold the register file and selected register of the colour and the monochrome
    // controller, and statusReads counts reads of port 0x3BA.
    bool ega = false, egaMono = false, cga = false, mda = false, hercules = false;
    uint8_t currentMode = 3;
    uint8_t crtc[2][32] = {};  // colour, monochrome
    uint8_t index[2] = {};
    unsigned statusReads = 0;
};
// One shared state, since the probe hooks are plain functions; every test starts with cards = {}.
TwoCards cards;

// Answers only two calls: 12h with BL 10h when an EGA is fitted, and 0Fh. Any other call leaves
// the registers as they came.
void twoCardInt10(pc::Registers& regs)
{
    if (regs.ah() == 0x12 && regs.bl() == 0x10 && cards.ega) {
        regs.setBl(3);
        regs.setCl(cards.egaMono ? 0x04 : 0x09);  // switch settings: mono display, enhanced display
    }
    if (regs.ah() == 0x0F) regs.setAl(cards.currentMode);
}

int crtcOf(uint16_t port)
{
    // Masking bit 0 joins the index port and the data port after it. The EGA answers at the colour
    // or the monochrome address as egaMono says, and -1 means no card answers.
    if ((port & 0xFFFE) == 0x3D4 && (cards.cga || (cards.ega && !cards.egaMono))) return 0;
    if ((port & 0xFFFE) == 0x3B4 && (cards.mda || cards.hercules || (cards.ega && cards.egaMono))) return 1;
    return -1;
}

uint8_t twoCardIn(uint16_t port)
{
    // A Hercules flips bit 7 every eight reads: reads 0 to 7 give 0x00 and reads 8 to 15 give
    // 0x80, so a reader watching bit 7 sees it change. A plain MDA always gives 0xF0.
    if (port == 0x3BA && (cards.mda || cards.hercules))
        return cards.hercules ? uint8_t(((cards.statusReads++ / 8) & 1) ? 0x80 : 0x00) : 0xF0;
    const int c = crtcOf(port);
    if (c < 0) return 0xFF;
    // Even ports read the selected index and odd ports read the register it selects; & 31 keeps
    // any index inside the 32 registers.
    return (port & 1) ? cards.crtc[c][cards.index[c] & 31] : cards.index[c];
}

void twoCardOut(uint16_t port, uint8_t value)
{
    const int c = crtcOf(port);
    // Writes to a port no card answers are dropped, so a register written and read back changes
    // only where a card is fitted.
    if (c < 0) return;
    if (port & 1) cards.crtc[c][cards.index[c] & 31] = value;
    else cards.index[c] = value;
}

const AdapterProbe twoCardProbe{&twoCardInt10, &twoCardIn, &twoCardOut};

// The same record serves both calls, so the second call must overwrite both entries; only
// currentMode changes which card comes first.
TEST(TwoCardDetectTest, ActiveMonochromeAdapterComesFirst)
{
    cards = {};
    cards.ega = true;
    cards.mda = true;
    cards.currentMode = 7;
    AdapterRecord record;
    detectAdapters(record, twoCardProbe);
    EXPECT_EQ(record.primary, (AdapterEntry{1, 1}));
    EXPECT_EQ(record.secondary, (AdapterEntry{3, 3}));

    cards.currentMode = 3;
    detectAdapters(record, twoCardProbe);
    EXPECT_EQ(record.primary, (AdapterEntry{3, 3}));
    EXPECT_EQ(record.secondary, (AdapterEntry{1, 1}));
}

TEST(TwoCardDetectTest, CgaWithMdaInMonochromeModeReportsTheMdaFirst)
{
    cards = {};
    cards.cga = true;
    cards.mda = true;
    cards.currentMode = 7;
    AdapterRecord record;
    detectAdapters(record, twoCardProbe);
    EXPECT_EQ(record.primary, (AdapterEntry{1, 1}));
    EXPECT_EQ(record.secondary, (AdapterEntry{2, 2}));
}

TEST(TwoCardDetectTest, CgaWithHerculesUsesTheCga)
{
    cards = {};
    cards.cga = true;
    cards.hercules = true;
    cards.currentMode = 7;
    AdapterRecord record;
    detectAdapters(record, twoCardProbe);
    EXPECT_EQ(record.primary, (AdapterEntry{2, 2}));
    EXPECT_EQ(record.secondary, (AdapterEntry{128, 1}));
}

TEST(TwoCardDetectTest, EgaOnAMonochromeDisplaySkipsTheMonochromeTest)
{
    cards = {};
    cards.ega = true;
    // egaMono puts the EGA at the monochrome address, beside the CGA at the colour one.
    cards.egaMono = true;
    cards.cga = true;
    AdapterRecord record;
    detectAdapters(record, twoCardProbe);
    EXPECT_EQ(record.primary, (AdapterEntry{2, 2}));  // colour mode is current: the CGA is active
    EXPECT_EQ(record.secondary, (AdapterEntry{3, 1}));
}

// Graphics start-up runs in a child process: it arranges an exit routine and may end the program.
struct StartCase {
    const char* adapter;
    int maxX, maxY;
    int16_t kind;
};

class StartGraphicsTest : public ::testing::TestWithParam<StartCase> {};

// Runs in the child of EXPECT_EXIT and exits with 42 when every check holds and 43 otherwise, so
// one exit code carries all the checks. The screen height, for one, must be maxY + 1, which is 480
// for vga.
[[noreturn]] void startAndReport(const StartCase& c)
{
    ::test::resetAllGlobals(*pc::parseAdapter(c.adapter));
    startGraphics();
    const bool herc = c.kind == screenKind::hercules;
    const bool ok = gfx::getmaxx() == c.maxX && gfx::getmaxy() == c.maxY && currentScreenKind == c.kind &&
                    rasterOps.drawCursor != nullptr && rasterState.screenHeight == c.maxY + 1 &&
                    currentFont == (c.kind == screenKind::cga ? cgaFont() : normalFont()) &&
                    (!herc || pc::peekBiosData(pc::biosdata::videoMode) == 6);
    // std::exit rather than a return, so the exit routine that startGraphics arranges runs at this
    // end.
    std::exit(ok ? 42 : 43);
}

TEST_P(StartGraphicsTest, StartsInTheModeOfTheAdapter)
{
    EXPECT_EXIT(startAndReport(GetParam()), ::testing::ExitedWithCode(42), "");
}

INSTANTIATE_TEST_SUITE_P(Adapters, StartGraphicsTest,
                         ::testing::Values(StartCase{"vga", 639, 479, screenKind::vga},
                                           StartCase{"ega", 639, 349, screenKind::ega},
                                           StartCase{"mcga", 639, 199, screenKind::cga},
                                           StartCase{"cga", 639, 199, screenKind::cga},
                                           StartCase{"herc", 719, 347, screenKind::hercules},
                                           StartCase{"incolor", 719, 347, screenKind::hercules}),
                         [](const auto& info) { return std::string(info.param.adapter); });

// For these adapters startGraphics ends the program with 99 itself, so the zero sizes in the case
// are never compared.
TEST(StartGraphicsRefusalTest, NoUsableAdapterEndsWithStatus99)
{
    for (const char* adapter : {"mda", "none"})
        EXPECT_EXIT(startAndReport({adapter, 0, 0, 0}), ::testing::ExitedWithCode(99), "") << adapter;
}

} // namespace
} // namespace toolkit::testing
