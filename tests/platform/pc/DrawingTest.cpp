// The screen is shown while the program draws, not only while it polls: a long drawing without
// a single poll still shows its progress about 60 times a second, and keeps the host's events
// flowing.
#include "MachineFixture.h"

#include "platform/pc/ScreenDrivers.h"

#include <chrono>

namespace pc {
namespace {

using test::MachineTest;

TEST_F(MachineTest, ALongDrawingIsShownWhileItRuns)
{
    int code = 0;
    std::unique_ptr<gfx::Device> screen = egaVgaDriver().open(2, nullptr, code);
    ASSERT_TRUE(screen);
    const int shownBefore = host->presents;
    const auto start = std::chrono::steady_clock::now();
    double elapsedMs = 0;
    int colour = 0;
    while (elapsedMs < 200) {
        for (int y = 0; y < screen->height(); ++y) screen->fillSpan(0, screen->width() - 1, y, colour, gfx::WriteMode::copy);
        colour = (colour + 1) & 15;
        elapsedMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const int shown = host->presents - shownBefore;
    EXPECT_EQ(machine().pump().polls(), 0u) << "no input poll was made";
    EXPECT_GE(shown, 5) << "about one picture every 16 ms of 200 ms of drawing";
    EXPECT_LE(shown, int(elapsedMs / EventPump::drawingFrameMs) + 2) << "at most about 60 a second";
    EXPECT_EQ(host->pumps, shown) << "the host's events are taken in with every picture";
}

TEST_F(MachineTest, RoutinesRunByThePumpDoNotShowTheScreenFromTheirDrawing)
{
    static std::unique_ptr<gfx::Device> screen;
    int code = 0;
    screen = egaVgaDriver().open(2, nullptr, code);
    ASSERT_TRUE(screen);
    // A keyboard routine that draws for a while, as a pointer redraw does.
    setvect(vector::keyboard, [] {
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(60))
            screen->fillSpan(0, 10, 0, 1, gfx::WriteMode::copy);
    });
    deliver({HostEvent::key(0x1E)});
    EXPECT_EQ(host->presents, 1) << "only the poll's own picture";
    screen.reset();
}

} // namespace
} // namespace pc
