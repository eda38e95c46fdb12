// The SDL window under a virtual X server: events put into SDL's queue come out as PC events,
// mouse positions map onto screen pixels of the mode, and closing the window is a break.
#include "platform/host/sdl/SdlHost.h"
#include "platform/pc/Machine.h"
#include "platform/pc/ScreenDrivers.h"

#include "ChildProgram.h"
#include "FreshProgram.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace host {

// The X window behind an SDL window, or 0 (X11Window.cpp keeps the X headers away from the tests).
unsigned long x11WindowOf(SDL_Window* window);
// Asks the window to close, as a window manager's close button does.
bool sendCloseRequest(unsigned long window);

namespace {

using pc::HostEvent;

class SdlWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        ::test::resetAllGlobals();
        std::string error;
        window = SdlHost::open(1, error);
        ASSERT_TRUE(window) << error;
        int code = 0;
        device = pc::egaVgaDriver().open(2, nullptr, code);
        ASSERT_TRUE(device);
        pc::Machine& m = pc::machine();
        window->present(m.video(), m.palette());
        std::vector<HostEvent> drain;
        window->pollEvents(drain);
    }
    void TearDown() override
    {
        device.reset();
        window.reset();
        pc::installMachine(nullptr);
    }

    std::vector<HostEvent> events()
    {
        std::vector<HostEvent> out;
        window->pollEvents(out);
        return out;
    }

    std::unique_ptr<SdlHost> window;
    std::unique_ptr<gfx::Device> device;
};

TEST_F(SdlWindow, TheWindowIsTitledAndHidesTheHostCursor)
{
    SDL_Window* w = SDL_GetWindowFromID(1);
    ASSERT_TRUE(w);
    EXPECT_STREQ(SDL_GetWindowTitle(w), "Carvix");
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

TEST_F(SdlWindow, KeysBecomeMakeAndBreakCodes)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_A;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_F10;
    SDL_PushEvent(&e);
    const std::vector<HostEvent> expected = {HostEvent::key(0x1E), HostEvent::key(0x9E), HostEvent::key(0x44)};
    EXPECT_EQ(events(), expected);
}

TEST_F(SdlWindow, MouseEventsArriveInScreenPixelsAndClosingIsABreak)
{
    int ww = 0, wh = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(1), &ww, &wh);
    ASSERT_EQ(ww * 3, wh * 4) << "a 4:3 window at scale 1";
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = ww / 2;
    e.motion.y = wh / 4;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = ww / 2;
    e.button.y = wh / 4;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    const std::vector<HostEvent> expected = {HostEvent::move(320, 120), HostEvent::move(320, 120),
                                             HostEvent::mouseButtons(2), HostEvent::breakRequest()};
    EXPECT_EQ(events(), expected);
}

// Real X input, sent by xdotool through the X server's test extension as a user's mouse and
// keyboard would send it, reaches the program as PC events.
TEST_F(SdlWindow, HostMouseAndKeysReachTheProgram)
{
    if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "needs xdotool";
    // The X window behind the SDL window, named to xdotool by its id.
    const unsigned long x11Window = x11WindowOf(SDL_GetWindowFromID(1));
    ASSERT_NE(x11Window, 0ul) << SDL_GetError();
    const std::string target = std::to_string(x11Window);
    ASSERT_EQ(std::system(("timeout 10 xdotool windowfocus --sync " + target + " mousemove --window " + target
                           + " 320 120 sleep 0.1 click 1 key a").c_str()),
              0);
    // Gather what arrives within a few seconds.
    std::vector<HostEvent> got;
    for (int i = 0; i < 300 && got.size() < 6; ++i) {
        window->pollEvents(got);
        SDL_Delay(10);
    }
    auto has = [&](const HostEvent& e) { return std::find(got.begin(), got.end(), e) != got.end(); };
    EXPECT_TRUE(has(HostEvent::move(320, 120))) << "the pointer at window pixel (320, 120) of a scale-1 window";
    EXPECT_TRUE(has(HostEvent::mouseButtons(1)));
    EXPECT_TRUE(has(HostEvent::mouseButtons(0)));
    EXPECT_TRUE(has(HostEvent::key(0x1E))) << "the A key's make code";
    EXPECT_TRUE(has(HostEvent::key(0x9E))) << "and its break code";
}

// Events the window hands over within `ms` milliseconds, or until the first pointer move.
std::vector<HostEvent> eventsUntilMove(pc::Host& window, int ms)
{
    std::vector<HostEvent> got;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        window.pollEvents(got);
        for (const HostEvent& e : got)
            if (e.kind == HostEvent::Kind::mouseMove) return got;
        SDL_Delay(5);
    }
    return got;
}

// The host pointer follows the program: the position set before the window shows is where the
// host pointer is when it first shows, and each position set later comes back as the very same
// screen pixel, on every screen size and window scale (a window pixel can cover more than one
// screen pixel, or less than one).
TEST(SdlWindowPointer, TheHostPointerFollowsTheProgramToTheSamePixel)
{
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    struct Screen {
        const char* name;
        pc::Adapter adapter;
        gfx::DriverImage& (*driver)();
        int mode, width, height;
    };
    const Screen screens[] = {
        {"VGA 640x480", pc::Adapter::vga, pc::egaVgaDriver, 2, 640, 480},
        {"EGA 640x350", pc::Adapter::ega, pc::egaVgaDriver, 1, 640, 350},
        {"Hercules 720x348", pc::Adapter::herc, pc::herculesDriver, 0, 720, 348},
        {"CGA 640x200", pc::Adapter::cga, pc::cgaDriver, 4, 640, 200},
    };
    for (const Screen& screen : screens) {
        for (int scale : {1, 2}) {
            const std::string what = std::string(screen.name) + " at scale " + std::to_string(scale);
            pc::installMachine(std::make_unique<pc::Machine>(screen.adapter));
            std::string error;
            std::unique_ptr<SdlHost> window = SdlHost::open(scale, error);
            ASSERT_TRUE(window) << error;
            int code = 0;
            std::unique_ptr<gfx::Device> device = screen.driver().open(screen.mode, nullptr, code);
            ASSERT_TRUE(device) << what;
            pc::Machine& m = pc::machine();
            // Set at start-up, before anything is shown.
            window->warpPointer(101, 57);
            window->present(m.video(), m.palette());
            std::vector<HostEvent> got = eventsUntilMove(*window, 2000);
            ASSERT_FALSE(got.empty()) << what << ": the host pointer did not go into the window";
            EXPECT_EQ(got.back(), HostEvent::move(101, 57)) << what;

            // The cursor keys' steps and the fine steps, across the screen.
            int moves = 0;
            int x = 101, y = 57;
            for (int step = 0; step < 24; ++step) {
                const bool fine = step % 2;
                x = std::min(x + (fine ? 1 : 37), screen.width - 1);
                y = std::min(y + (fine ? 1 : 13), screen.height - 1);
                window->warpPointer(x, y);
                for (const HostEvent& e : eventsUntilMove(*window, fine ? 60 : 1000)) {
                    if (e.kind != HostEvent::Kind::mouseMove) continue;
                    ++moves;
                    EXPECT_EQ(e, HostEvent::move(x, y)) << what << ", step " << step;
                }
            }
            EXPECT_GE(moves, 12) << what << ": every coarse step moves the host pointer";
            device.reset();
            window.reset();
            pc::installMachine(nullptr);
        }
    }
}

// Closing the window, seen from outside as a user would meet it, ends a live program like
// Ctrl-Break ("BYE...", exit routines, status 1) wherever it waits.
TEST(SdlWindowProgram, ClosingTheWindowEndsTheProgramWithBye)
{
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "needs xdotool";
    const std::string program = std::string(CARVIX_BINARY_DIR) + "/tests/toolkit/toolkit_waiting_program";
    for (const char* way : {"close"}) {
        for (const char* wait : {"pointer", "bioskey"}) {
            const std::string what = std::string(way) + ", waiting on " + wait;
            ::test::ChildProgram child(program, {wait}, {"CARVIX_VIDEO=window", "CARVIX_SCALE=1", "-CARVIX_SCRIPT"});
            ASSERT_TRUE(child.waitForOutput("waiting", 30)) << what << ": " << child.err();
            const ::test::ProgramRun search = ::test::runProgram(
                {.program = "timeout",
                 .args = {"10", "xdotool", "search", "--sync", "--pid", std::to_string(child.pid()), "--name", "^Carvix$"}});
            unsigned long id = 0;
            const int found = std::sscanf(search.out.c_str(), "%lu", &id);
            ASSERT_EQ(found, 1) << what << ": the program's window was not found";
            if (std::string(way) == "close") ASSERT_TRUE(sendCloseRequest(id)) << what;
            else ASSERT_EQ(std::system(("timeout 10 xdotool windowkill " + std::to_string(id)).c_str()), 0) << what;
            ASSERT_TRUE(child.finish(20)) << what << ": still running";
            EXPECT_EQ(child.status(), 1) << what << ": " << child.err();
            EXPECT_EQ(child.out(), "waiting\nBYE...\n") << what;
            EXPECT_NE(child.err().find("exit routines ran"), std::string::npos) << what;
        }
    }
}

} // namespace
} // namespace host
