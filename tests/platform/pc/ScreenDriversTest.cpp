/*
 * Opens the screen drivers' modes on a fresh machine and checks what opening and drawing change:
 * the device's size, colours and aspect, the machine's video memory, the BIOS video mode byte and
 * the machine palette. fit reinstalls the machine with a Hercules adapter for the Hercules driver
 * and with VGA for the others before each open.
 */
#include "MachineFixture.h"

#include "platform/pc/BiosData.h"
#include "platform/pc/ScreenDevice.h"
#include "platform/pc/ScreenDrivers.h"

namespace pc {
namespace {

using test::MachineTest;

// One driver mode per row, with the device size, BIOS mode byte, colour count and aspect that
// opening it must give.
struct OpenCase {
    gfx::DriverImage& (*driver)();
    int mode;
    int width, height;
    uint8_t biosMode;
    int colours;
    int xasp;  // pixel width to height, in ten-thousandths, on the 4:3 picture
};

TEST_F(MachineTest, OpeningADriverModeSetsTheScreen)
{
    // xasp is (4/width)/(3/height) in ten-thousandths, truncated. For 640x350 that is 1400/1920 =
    // 0.72916, giving 7291. For 640x200 it is 800/1920, giving 4166, and for 720x348 it is
    // 1392/2160, giving 6444.
    const OpenCase cases[] = {
        {egaVgaDriver, 2, 640, 480, 0x12, 16, 10000},
        {egaVgaDriver, 1, 640, 350, 0x10, 16, 7291},
        {cgaDriver, 4, 640, 200, 0x06, 2, 4166},
        {herculesDriver, 0, 720, 348, 0x07, 2, 6444},  // the card is programmed directly; the BIOS byte stays
    };
    for (const auto& c : cases) {
        fit(c.driver == herculesDriver ? Adapter::herc : Adapter::vga);
        // Starts non-zero so that the later check proves open wrote 0.
        int error = 1;
        auto device = c.driver().open(c.mode, nullptr, error);
        ASSERT_TRUE(device) << c.driver().name();
        EXPECT_EQ(error, 0);
        EXPECT_EQ(device->width(), c.width);
        EXPECT_EQ(device->height(), c.height);
        EXPECT_EQ(machine().video().width(), c.width);
        EXPECT_EQ(peekBiosData(biosdata::videoMode), c.biosMode);
        EXPECT_EQ(device->colours(), c.colours);
        int xasp = 0, yasp = 0;
        device->aspectRatio(xasp, yasp);
        EXPECT_EQ(yasp, 10000);
        EXPECT_EQ(xasp, c.xasp) << c.width << "x" << c.height;
    }
}

TEST_F(MachineTest, UnofferedModesAreRefused)
{
    int error = 0;
    EXPECT_FALSE(cgaDriver().open(0, nullptr, error));
    // -10 is what open reports for a mode the driver does not offer.
    EXPECT_EQ(error, -10);
    EXPECT_FALSE(egaVgaDriver().open(3, nullptr, error));
    EXPECT_EQ(error, -10);
    EXPECT_STREQ(egaVgaDriver().modeName(2), "640x480 16 colours");
    EXPECT_EQ(herculesDriver().maxMode(), 0);
}

TEST_F(MachineTest, TheDeviceDrawsIntoVideoMemoryThatRasterCodeReads)
{
    int error = 0;
    auto device = egaVgaDriver().open(1, nullptr, error);
    ASSERT_TRUE(device);
    device->fillSpan(5, 20, 10, 9, gfx::WriteMode::copy);
    const VideoMemory& m = machine().video();
    // Rows are 80 bytes, and colour 9 sets planes 0 and 3. Byte 0 holds pixels 0 to 7, so 5 to 7
    // give 0x07. Byte 1 is full, and byte 2 holds pixels 16 to 20 as 0xF8. Plane 1 is not part of
    // colour 9 and stays 0.
    EXPECT_EQ(m.plane(0)[10 * 80 + 0], 0x07);
    EXPECT_EQ(m.plane(3)[10 * 80 + 1], 0xFF);
    EXPECT_EQ(m.plane(3)[10 * 80 + 2], 0xF8);
    EXPECT_EQ(m.plane(1)[10 * 80 + 1], 0x00);
    // 9 xor 9 clears pixel 8 while pixel 9 keeps its colour.
    device->fillSpan(8, 8, 10, 9, gfx::WriteMode::exclusiveOr);
    EXPECT_EQ(device->getPixel(8, 10), 0);
    EXPECT_EQ(device->getPixel(9, 10), 9);
    device->clear();
    EXPECT_EQ(device->getPixel(9, 10), 0);
}

TEST_F(MachineTest, TwoColourDevicesKeepBitZeroOnTheBankedPlane)
{
    fit(Adapter::herc);
    int error = 0;
    auto device = herculesDriver().open(0, nullptr, error);
    ASSERT_TRUE(device);
    // Row 1 lies in the bank at 8192. Only bit zero of a colour is kept, so colour 3 sets pixel 0
    // and colour 2 leaves pixel 1 clear, giving 0x80.
    device->setPixel(0, 1, 3, gfx::WriteMode::copy);
    device->setPixel(1, 1, 2, gfx::WriteMode::copy);
    EXPECT_EQ(machine().video().mono()[8192], 0x80);
    device->setPixel(0, 1, 1, gfx::WriteMode::exclusiveOr);
    EXPECT_EQ(device->getPixel(0, 1), 0);
}

TEST_F(MachineTest, PaletteChangesReachTheScreenPalette)
{
    int error = 0;
    auto device = egaVgaDriver().open(2, nullptr, error);
    ASSERT_TRUE(device);
    // The device's palette change must land in entry 3 of the machine's palette.
    egaVgaDriver().paletteChanged(*device, 3, 36);
    EXPECT_EQ(machine().palette().entry(3), 36);
}

} // namespace
} // namespace pc
