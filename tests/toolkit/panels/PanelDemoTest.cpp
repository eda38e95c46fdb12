// The panel demo played headless under an input script: a panel dragged with the right button,
// another brought to the front and resized by its grip, as the screenshots show.
#include "ChildProgram.h"
#include "PngReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Shot = ::test::PaletteImage;

// The half-tone desktop: colours 1 and 0 alternating along a row.
bool desktopAt(const Shot& s, int x, int y)
{
    return s.at(x, y) + s.at(x + 1, y) == 1 && s.at(x, y) <= 1;
}

struct DemoRun {
    ::test::ProgramRun run;
    bool swapFileSeen = false;  // the swap file was there at some moment of the run
};

// Plays the script in the panel demo, with drive C: on `drive` and the environment settings
// given, watching for the swap file meanwhile.
DemoRun runDemo(const std::string& script, const std::filesystem::path& drive, const std::vector<std::string>& settings)
{
    std::vector<std::string> environment{"CARVIX_VIDEO=headless", "CARVIX_ADAPTER=vga", "CARVIX_DRIVES=C=" + drive.string()};
    environment.insert(environment.end(), settings.begin(), settings.end());
    DemoRun demo;
    std::atomic<bool> done{false};
    std::thread watch([&] {
        while (!done) {
            if (std::filesystem::exists(drive / "VIRTRAM.$$$")) demo.swapFileSeen = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    demo.run = ::test::runProgram(
        {.program = CARVIX_BINARY_DIR "/tools/panel_demo", .environment = environment, .script = script});
    done = true;
    watch.join();
    return demo;
}

class PanelDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/carvix-panel-demo-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        drive = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(drive); }
    std::string shot(const char* name) const { return (drive / name).string(); }

    // Red dragged with the right button; Green brought to the front and resized by its grip.
    std::string dragAndResize() const
    {
        return "wait 2\nshot " + shot("start.png") + "\n" +
            "move 100 65\npress right\nmove 150 100\nshot " + shot("dragging.png") + "\n" +
            "move 200 300\nrelease right\nwait 2\nshot " + shot("moved.png") + "\n" +
            "move 455 325\npress left\nmove 480 360\nmove 520 400\nrelease left\nwait 2\n" +
            "shot " + shot("resized.png") + "\nwait 1000000\n";
    }
    void checkDragAndResize();

    std::filesystem::path drive;
};

void PanelDemoTest::checkDragAndResize()
{
    Shot s0, s1, s2, s3;
    ASSERT_TRUE(::test::readPaletteImage(shot("start.png"), s0));
    ASSERT_TRUE(::test::readPaletteImage(shot("dragging.png"), s1));
    ASSERT_TRUE(::test::readPaletteImage(shot("moved.png"), s2));
    ASSERT_TRUE(::test::readPaletteImage(shot("resized.png"), s3));
    // At the start: Red (60, 60)-(300, 240) under Green (200, 140)-(460, 330) under Cyan.
    EXPECT_EQ(s0.at(150, 65), 1) << "Red's title bar";
    EXPECT_EQ(s0.at(150, 100), 12) << "Red's body";
    EXPECT_EQ(s0.at(250, 200), 10) << "Green over Red";
    EXPECT_EQ(s0.at(420, 200), 11) << "Cyan over Green";

    // While dragging, an exclusive-or outline in colour 7 follows the pointer by (50, 35) and
    // the panel has not moved yet.
    EXPECT_EQ(s1.at(130, 95), 12 ^ 7) << "outline's top edge over Red's body";
    EXPECT_EQ(s1.at(110, 120), 12 ^ 7) << "outline's left edge over Red's body";
    EXPECT_EQ(s1.at(250, 275), 10 ^ 7) << "outline's bottom edge over Green";
    EXPECT_EQ(s1.at(100, 65), 1) << "Red's title bar, not moved yet";
    EXPECT_EQ(s1.at(180, 120), 12);

    // Red now lies at (160, 295)-(400, 475), still under Green; its old place is desktop again.
    EXPECT_TRUE(desktopAt(s2, 80, 100));
    EXPECT_TRUE(desktopAt(s2, 180, 230));
    EXPECT_EQ(s2.at(195, 300), 1) << "Red's title bar at its new place";
    EXPECT_EQ(s2.at(300, 450), 12);
    EXPECT_EQ(s2.at(250, 310), 10) << "Green stays over Red";
    EXPECT_EQ(s2.at(395, 470), 8) << "Red's grip";

    // Green came to the front and its bottom-right corner went by (65, 75): (200, 140)-(525, 405).
    EXPECT_EQ(s3.at(500, 380), 10);
    EXPECT_EQ(s3.at(520, 200), 10) << "Green now over Cyan";
    EXPECT_EQ(s3.at(540, 200), 11);
    EXPECT_EQ(s3.at(525, 300), 0) << "Green's right frame line";
    EXPECT_EQ(s3.at(516, 396), 8) << "the grip moved with the corner";
    EXPECT_EQ(s3.at(300, 400), 10) << "Green over Red";
    EXPECT_EQ(s3.at(300, 450), 12);
    EXPECT_TRUE(desktopAt(s3, 540, 300));
}

TEST_F(PanelDemoTest, PanelsAreDraggedAndResizedWithTheMouse)
{
    const DemoRun demo = runDemo(dragAndResize(), drive, {});
    EXPECT_EQ(demo.run.status, 1);
    EXPECT_EQ(demo.run.out, "BYE...\n");
    EXPECT_FALSE(demo.swapFileSeen) << "the saved images fit in the arena";
    checkDragAndResize();
}

// With a heap too small for all the saved images they go out to the swap file and back, and
// the screen is the same; the swap file is gone after the end.
TEST_F(PanelDemoTest, TheSameWithImagesPagedOutToTheSwapFile)
{
    const DemoRun demo = runDemo(dragAndResize(), drive, {"CARVIX_HEAP=110000"});
    EXPECT_EQ(demo.run.status, 1);
    EXPECT_EQ(demo.run.out, "BYE...\n");
    EXPECT_TRUE(demo.swapFileSeen);
    EXPECT_FALSE(std::filesystem::exists(drive / "VIRTRAM.$$$"));
    checkDragAndResize();
}

// With no room even after paging, the abort box says so and a key ends the program.
TEST_F(PanelDemoTest, NoRoomForAnImageEndsInTheAbortBox)
{
    const DemoRun demo = runDemo("wait 2\nshot " + shot("abort.png") + "\nkey ENTER\n", drive, {"CARVIX_HEAP=40000"});
    EXPECT_EQ(demo.run.status, 1);
    EXPECT_EQ(demo.run.out, "MORE MEMORY PLEASE!!!\n");
    EXPECT_FALSE(std::filesystem::exists(drive / "VIRTRAM.$$$"));
    Shot s;
    ASSERT_TRUE(::test::readPaletteImage(shot("abort.png"), s));
    EXPECT_EQ(s.at(60, 150), 15) << "the box";
    EXPECT_EQ(s.at(50, 200), 0) << "its frame";
    int titleRed = 0;
    for (int x = 200; x < 440; ++x) titleRed += s.at(x, 135) == 4 || s.at(x, 135) == 12;
    EXPECT_GT(titleRed, 20) << "the title in red";
}

} // namespace
