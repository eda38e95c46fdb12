// The demo program run headless under an input script: its screenshot shows the half-tone
// desktop and the OK button, and it leaves with the toolkit's exit routine.
#include "ScreenFixture.h"
#include "toolkit/Icon.h"
#include "toolkit/Icons.h"

#include "ChildProgram.h"
#include "PngReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace toolkit::testing {
namespace {

using Shot = ::test::PaletteImage;

// The demo on the adapter, headless, playing the script (none when it is empty).
::test::ProgramRun runDemo(const std::string& adapter, const std::string& script)
{
    return ::test::runProgram({.program = CARVIX_BINARY_DIR "/tools/toolkit_demo",
                               .environment = {"CARVIX_VIDEO=headless", "CARVIX_ADAPTER=" + adapter},
                               .script = script});
}

TEST(DemoScreenshotTest, ShowsTheDesktopAndTheOkButton)
{
    const std::string shotPath = ::testing::TempDir() + "demo_vga.png";
    std::remove(shotPath.c_str());
    const ::test::ProgramRun run = runDemo("vga", "wait 2\nshot " + shotPath + "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "BYE...\n");
    Shot shot;
    ASSERT_TRUE(::test::readPaletteImage(shotPath, shot));
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);

    // The desktop's half-tone: colour 1 and 0 alternating, shifted by one on the next row.
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(shot.at(x, 478), (x % 2 == 0) ? 1 : 0) << x;
        EXPECT_EQ(shot.at(x, 479), (x % 2 == 1) ? 1 : 0) << x;
    }

    // The OK button, exactly as drawIcon paints it, somewhere on the screen.
    RasterScreen reference(Driver::planar);
    for (int y = 0; y < 15; ++y) rasterOps.drawLine(0, y, 37, y, 3);
    drawIcon(0, 0, okIcon, 0);
    int found = 0;
    for (int top = 0; top + 15 <= shot.height; ++top)
        for (int left = 0; left + 38 <= shot.width; ++left) {
            bool same = true;
            for (int y = 0; y < 15 && same; ++y)
                for (int x = 0; x < 38 && same; ++x) same = shot.at(left + x, top + y) == rasterOps.getPixel(x, y);
            found += same;
        }
    EXPECT_EQ(found, 1);
}

// The pointer's hot spot, the top-left pixel of the arrow, in the pointer colour 15 where the
// desktop has only colours 0 and 1.
bool pointerAt(const Shot& shot, int x, int y)
{
    return shot.at(x, y) == 15 || shot.at(x + 1, y + 1) == 15;
}

TEST(DemoScreenshotTest, MouseAndCursorKeysMoveThePointer)
{
    const std::string first = ::testing::TempDir() + "demo_pointer1.png";
    const std::string second = ::testing::TempDir() + "demo_pointer2.png";
    const ::test::ProgramRun run = runDemo("vga", "move 300 400\nwait 2\nshot " + first + "\nkey RIGHT\nkey DOWN\nwait 2\nshot " + second + "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "BYE...\n");
    Shot before, after;
    ASSERT_TRUE(::test::readPaletteImage(first, before));
    ASSERT_TRUE(::test::readPaletteImage(second, after));
    EXPECT_TRUE(pointerAt(before, 300, 400));
    // The cursor keys step the pointer 12 pixels across and 8 down.
    EXPECT_FALSE(pointerAt(after, 300, 400));
    EXPECT_TRUE(pointerAt(after, 312, 408));
    // Where the pointer was, the half-tone desktop is back.
    EXPECT_EQ(after.at(300, 400) + after.at(301, 400), 1);
}

TEST(DemoScreenshotTest, TwoColourScreensShowTheirSize)
{
    for (auto [adapter, width, height] : {std::tuple{"herc", 720, 348}, {"cga", 640, 200}, {"ega", 640, 350}}) {
        const std::string shotPath = ::testing::TempDir() + "demo_" + adapter + ".png";
        std::remove(shotPath.c_str());
        const ::test::ProgramRun run = runDemo(adapter, "shot " + shotPath + "\n");
        EXPECT_EQ(run.status, 1) << adapter;
        Shot shot;
        ASSERT_TRUE(::test::readPaletteImage(shotPath, shot)) << adapter;
        EXPECT_EQ(shot.width, width) << adapter;
        EXPECT_EQ(shot.height, height) << adapter;
    }
}

TEST(DemoScreenshotTest, NoUsableMonitorIsRefused)
{
    for (const std::string adapter : {"mda", "none"}) {
        const ::test::ProgramRun run = runDemo(adapter, "wait 1\n");
        EXPECT_EQ(run.status, 99) << adapter;
        EXPECT_EQ(run.out, "Sorry, this program will not run on this monitor.\n") << adapter;
    }
    const ::test::ProgramRun headless = runDemo("vga", "");  // headless without a script: nothing to show on
    EXPECT_EQ(headless.status, 99);
    EXPECT_EQ(headless.out, "Sorry, this program will not run on this monitor.\n");
}

} // namespace
} // namespace toolkit::testing
