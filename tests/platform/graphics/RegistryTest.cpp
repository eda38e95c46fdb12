// Driver registry, start and stop, error reporting and the palette.
#include "MemoryDevice.h"
#include "ScreenFixture.h"
#include "platform/graphics/Graphics.h"

#include <gtest/gtest.h>

#include <string>

using namespace gfx;
using gfxtest::MemoryDriver;

namespace {

MemoryDriver& printerDriver()
{
    // A static two-colour driver of 300 by 200 pixels with modes 0 to 5, shared by every test
    // below, so any state set on it, such as openError, carries over between tests.
    static MemoryDriver driver("$TP", 300, 200, 5, 2);
    return driver;
}

} // namespace

TEST(GraphicsRegistry, InstallUserDriverNumbersFollowTheBuiltInOnesAndRepeatForTheSameName)
{
    const int first = installuserdriver("$TP", nullptr);
    EXPECT_GE(first, firstUserDriver);
    // Names compare without regard to case, so $tp gets the number already given to $TP.
    EXPECT_EQ(installuserdriver("$tp", nullptr), first);
    const int second = installuserdriver("$TQ", nullptr);
    EXPECT_NE(second, first);
    EXPECT_GE(second, firstUserDriver);
    EXPECT_EQ(graphresult(), graphicsOk);
}

TEST(GraphicsRegistry, RegisteringAnImageReturnsTheNumberOfItsName)
{
    const int number = installuserdriver("$TP", nullptr);
    EXPECT_EQ(registerfarbgidriver(printerDriver()), number);
    EXPECT_EQ(graphresult(), graphicsOk);

    static MemoryDriver herc("hercules", 720, 348, 0, 2);  // names compare without regard to case
    // The built-in driver number is found from the image's name alone.
    EXPECT_EQ(registerfarbgidriver(herc), driverHercules);
}

TEST(GraphicsRegistry, AnImageOfUnknownNameIsRefused)
{
    static MemoryDriver stranger("NOSUCH", 10, 10, 0);
    EXPECT_EQ(registerfarbgidriver(stranger), errorInvalidDriver);
    // graphresult reports the error once and clears it, so the second call sees no error.
    EXPECT_EQ(graphresult(), errorInvalidDriver);
    EXPECT_EQ(graphresult(), graphicsOk);
}

TEST(GraphicsRegistry, InitgraphOpensAUserDriverWithItsModeWordAndExtraRecord)
{
    int driver = installuserdriver("$TP", nullptr);
    ASSERT_EQ(registerfarbgidriver(printerDriver()), driver);
    // 3 | 0xE0 is 0xE3, which is above maxMode 5. The expectation below shows that the whole word
    // reaches open unchanged rather than being refused as a mode.
    int mode = 3 | 0xE0;  // a printer mode word carries its port bits
    const unsigned char record[9] = {0x00, 0x7D, 32, 0, 0, 0, 0, 1, 0};
    initgraph(&driver, &mode, "", record);
    ASSERT_EQ(graphresult(), graphicsOk);
    EXPECT_EQ(printerDriver().lastMode, 0xE3);
    // The extra record is handed to the driver as the same pointer, not as a copy.
    EXPECT_EQ(printerDriver().lastExtra, record);
    EXPECT_EQ(getmaxx(), 299);
    EXPECT_EQ(getmaxy(), 199);
    EXPECT_EQ(getmaxcolor(), 1);
    // The default drawing colour is the highest one, which is 1 for a two-colour device.
    EXPECT_EQ(getcolor(), 1);
    EXPECT_EQ(currentDevice(), printerDriver().opened);
    EXPECT_EQ(currentDriverImage(), &printerDriver());
    // A freshly opened page is not cleared: clearing a page prints it.
    EXPECT_EQ(printerDriver().opened->clears, 0);
    closegraph();
    EXPECT_EQ(currentDevice(), nullptr);
}

TEST(GraphicsRegistry, FailuresOfInitgraphSetTheErrorAndTheDriverArgument)
{
    static MemoryDriver vga("EGA/VGA", 640, 480, 2);
    ASSERT_EQ(registerfarbgidriver(vga), driverEga);
    const int userNumber = installuserdriver("$TP", nullptr);
    registerfarbgidriver(printerDriver());
    const int unregisteredUser = installuserdriver("$UNREG", nullptr);

    struct Case {
        int driver, mode, openError, expected;
    };
    const Case cases[] = {
        {driverVga, 3, 0, errorInvalidMode},   // the VGA driver has modes 0 to 2
        {driverEga, 2, 0, errorInvalidMode},   // the EGA driver has modes 0 and 1, the image 0 to 2
        {driverVga, -1, 0, errorInvalidMode},
        {42, 0, 0, errorInvalidDriver},        // no such driver number
        {-5, 0, 0, errorInvalidDriver},
        {6, 0, 0, errorInvalidDriver},         // numbers among the built-in ones that no driver has
        {8, 0, 0, errorInvalidDriver},
        {10, 0, 0, errorInvalidDriver},
        {driverCga, 4, 0, errorDriverFileNotFound},  // built-in driver without an image
        {unregisteredUser, 0, 0, errorDriverFileNotFound},
        {userNumber, 9, errorInvalidMode, errorInvalidMode},  // the image refuses the mode
        {userNumber, 3, -12, -12},             // the image's own error
        {driverDetect, 0, 0, errorNotDetected},  // nothing to detect
    };
    for (const Case& c : cases) {
        // A negative openError makes the printer image fail to open with that code, while 0 lets
        // it open; this only matters for the cases that pick the user number.
        printerDriver().openError = c.openError;
        int driver = c.driver, mode = c.mode;
        initgraph(&driver, &mode, "");
        // On failure initgraph overwrites the driver argument with the error code. graphresult
        // reports it once, and no device is left current.
        EXPECT_EQ(driver, c.expected) << "driver " << c.driver << " mode " << c.mode;
        EXPECT_EQ(graphresult(), c.expected) << "driver " << c.driver << " mode " << c.mode;
        EXPECT_EQ(graphresult(), graphicsOk) << "graphresult clears the error";
        EXPECT_EQ(currentDevice(), nullptr);
    }
    // The printer driver is shared, so the forced failure must be cleared for later tests.
    printerDriver().openError = 0;
}

TEST(GraphicsRegistry, MissingDriverMessageNamesTheDriverFile)
{
    int driver = driverCga, mode = cgaHigh;
    initgraph(&driver, &mode, "C:\\DRIVERS");
    EXPECT_EQ(graphresult(), errorDriverFileNotFound);
    // The message joins the path and the driver's file name with a backslash.
    EXPECT_EQ(std::string(grapherrormsg(errorDriverFileNotFound)),
              "Device driver file not found (C:\\DRIVERS\\CGA.DRV)");
    EXPECT_EQ(driver, errorDriverFileNotFound);
    driver = driverMcga;
    // MCGA is served by the same CGA.DRV file, and an empty path leaves just the file name in the
    // message.
    initgraph(&driver, &mode, "");
    EXPECT_EQ(std::string(grapherrormsg(errorDriverFileNotFound)),
              "Device driver file not found (CGA.DRV)");
}

TEST(GraphicsRegistry, ErrorMessages)
{
    const std::pair<int, const char*> texts[] = {
        {graphicsOk, "No error"},
        {errorNotDetected, "Graphics hardware not detected"},
        {errorNoLoadMemory, "Not enough memory to load driver"},
        {errorInvalidMode, "Invalid graphics mode for selected driver"},
        {errorGeneral, "Graphics error"},
        {errorIo, "Graphics I/O error"},
        {errorInvalidFontNumber, "Invalid font number"},
    };
    for (auto [code, text] : texts) EXPECT_EQ(std::string(grapherrormsg(code)), text) << code;
    // Only the start of the invalid driver message is fixed, since the rest is filled in at run
    // time.
    EXPECT_EQ(std::string(grapherrormsg(errorInvalidDriver)).rfind("Invalid device driver file (", 0),
              0u);
}

TEST(GraphicsRegistry, DrawingWithoutGraphicsReportsNotInitialised)
{
    closegraph();
    // Drawing before initgraph draws nothing and records the error, which graphresult then clears.
    line(0, 0, 10, 10);
    EXPECT_EQ(graphresult(), errorNotInitialised);
    EXPECT_EQ(graphresult(), graphicsOk);
}

using GraphicsState = gfxtest::ScreenFixture;

TEST_F(GraphicsState, DefaultsAfterInitgraph)
{
    // The fixture's screen is 640 by 480 with 16 colours. After initgraph the colour is the
    // highest one, the viewport is the whole screen with clipping, and the fill is solid in the
    // highest colour.
    EXPECT_EQ(getmaxx(), 639);
    EXPECT_EQ(getmaxy(), 479);
    EXPECT_EQ(getmaxcolor(), 15);
    EXPECT_EQ(getcolor(), 15);
    ViewSettings vp;
    getviewsettings(&vp);
    EXPECT_EQ(vp.left, 0);
    EXPECT_EQ(vp.top, 0);
    EXPECT_EQ(vp.right, 639);
    EXPECT_EQ(vp.bottom, 479);
    EXPECT_EQ(vp.clip, 1);
    FillSettings fill;
    getfillsettings(&fill);
    EXPECT_EQ(fill.pattern, solidFill);
    EXPECT_EQ(fill.colour, 15);
    int xasp = 0, yasp = 0;
    getaspectratio(&xasp, &yasp);
    EXPECT_EQ(xasp, yasp);
}

TEST_F(GraphicsState, BadViewportIsRefusedAndKeepsTheOldOne)
{
    setviewport(10, 10, 100, 100, 1);
    // A left edge past the right edge is refused, and so is a right edge at 640, one past the last
    // column 639; in both cases the earlier viewport stays.
    setviewport(50, 10, 40, 100, 1);
    EXPECT_EQ(graphresult(), errorGeneral);
    setviewport(0, 0, 640, 479, 1);
    EXPECT_EQ(graphresult(), errorGeneral);
    ViewSettings vp;
    getviewsettings(&vp);
    EXPECT_EQ(vp.left, 10);
    EXPECT_EQ(vp.right, 100);
}

TEST_F(GraphicsState, PaletteChangesReachTheDriverAndReadBack)
{
    Palette pal;
    getpalette(&pal);
    EXPECT_EQ(pal.size, 16);
    // Entry 6 of the default table is 20.
    EXPECT_EQ(pal.colours[6], 20);  // the default EGA palette
    setpalette(3, 42);
    EXPECT_EQ(gfxtest::screenDriver().lastPaletteIndex, 3);
    EXPECT_EQ(gfxtest::screenDriver().lastPaletteColour, 42);
    getpalette(&pal);
    EXPECT_EQ(pal.colours[3], 42);

    Palette all;
    all.size = 16;
    for (int i = 0; i < 16; ++i) all.colours[i] = -1;
    all.colours[5] = 7;
    const int before = gfxtest::screenDriver().paletteCalls;
    setallpalette(&all);
    // The whole table reaches the driver in one call. Entries of -1 keep their old value, so entry
    // 3 is still 42.
    EXPECT_EQ(gfxtest::screenDriver().paletteCalls, before + 1);
    getpalette(&pal);
    EXPECT_EQ(pal.colours[3], 42);  // -1 leaves an entry alone
    EXPECT_EQ(pal.colours[5], 7);
}

TEST_F(GraphicsState, CleardeviceClearsAndRestorecrtmodeKeepsTheDevice)
{
    putpixel(5, 5, 3);
    cleardevice();
    EXPECT_EQ(dev->clears, 1);
    EXPECT_EQ(px(5, 5), 0);
    // restorecrtmode asks the device to return to text mode but keeps it as the current device.
    restorecrtmode();
    EXPECT_EQ(dev->textModes, 1);
    EXPECT_EQ(currentDevice(), dev);
}

TEST_F(GraphicsState, OnePageDeviceIgnoresOtherPages)
{
    // The device has only one page, so page changes are ignored and drawing still reaches it.
    setactivepage(1);
    setvisualpage(1);
    putpixel(1, 1, 9);
    EXPECT_EQ(px(1, 1), 9);
}
