// The SDL window under a virtual X server: events put into SDL's queue come out as PC events,
// mouse positions map onto screen pixels of the mode, and closing the window is a break.
#include "platform/host/SdlHost.h"
#include "platform/pc/Machine.h"
#include "platform/pc/ScreenDrivers.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace host {

// The X window behind an SDL window, or 0 (X11Window.cpp keeps the X headers away from the tests).
unsigned long x11WindowOf(SDL_Window* window);

namespace {

using pc::HostEvent;

class SdlWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display (run under xvfb-run)";
        pc::installMachine(std::make_unique<pc::Machine>(pc::Adapter::vga));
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

} // namespace
} // namespace host
