#pragma once
// The program's start values on a fresh emulated PC with graphics and input started by the toolkit
// on the chosen adapter, and a host that hands the machine one queued event per input poll, as a
// user acting step by step would.
#include "FreshProgram.h"
#include "board/ItemList.h"
#include "board/Layers.h"
#include "views/PromptLine.h"
#include "platform/graphics/Graphics.h"
#include "platform/pc/FreeHeap.h"
#include "platform/pc/Host.h"
#include "platform/pc/Machine.h"
#include "platform/pc/ScreenDrivers.h"
#include "toolkit/Cursor.h"
#include "toolkit/Fonts.h"
#include "toolkit/Globals.h"
#include "toolkit/GraphicsStart.h"
#include "toolkit/Input.h"
#include "toolkit/StartInput.h"
#include "toolkit/memory/MemoryGlobals.h"
#include "toolkit/panels/Panel.h"
#include "views/BoardDrawing.h"
#include "views/ViewFrame.h"
#include "views/ViewLifecycle.h"
#include "views/ViewWindow.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace viewtest {

class SteppingHost final : public pc::Host {
public:
    std::deque<pc::HostEvent> events;

    void pollEvents(std::vector<pc::HostEvent>& out) override
    {
        if (events.empty()) return;
        out.push_back(events.front());
        events.pop_front();
    }
    bool scripted() const override { return true; }
    void idle(int) override {}
    void present(const pc::VideoMemory&, const pc::Palette&) override {}
};

class ViewFixture : public ::test::FreshProgramTest {
protected:
    // The program's start values on a new machine fitted with `adapter`, graphics and input
    // started by the toolkit.
    void startScreen(pc::Adapter adapter)
    {
        ::test::resetAllGlobals(adapter);
        auto h = std::make_unique<SteppingHost>();
        host = h.get();
        pc::machine().setHost(std::move(h));
        // Graphics start-up registers the driver of the first screen only; tests that change the
        // kind of screen within one run have every driver registered.
        gfx::registerfarbgidriver(pc::egaVgaDriver());
        gfx::registerfarbgidriver(pc::herculesDriver());
        gfx::registerfarbgidriver(pc::cgaDriver());
        toolkit::startGraphics();
        toolkit::currentFont = toolkit::normalFont();
        toolkit::startInput();
        toolkit::setPointerLimits(toolkit::wholeScreen());
        // The pointer rests in the bottom-right corner, away from every figure the tests look at.
        toolkit::setPointerPosition(gfx::getmaxx() - 30, gfx::getmaxy() - 30);
    }

    void SetUp() override { startScreen(pc::Adapter::vga); }
    void TearDown() override { toolkit::stopInput(); }

    // The first view, current and drawn, as start-up makes it.
    views::ViewWindow* openFirstView()
    {
        views::currentView = views::createView();
        views::drawViewFrame(*views::currentView);
        return views::currentView;
    }

    static int px(int x, int y) { return pc::machine().video().pixel(x, y); }

    static std::vector<uint8_t> screen()
    {
        const pc::VideoMemory& video = pc::machine().video();
        std::vector<uint8_t> pixels;
        pixels.reserve(size_t(video.width() * video.height()));
        for (int y = 0; y < video.height(); ++y)
            for (int x = 0; x < video.width(); ++x) pixels.push_back(uint8_t(video.pixel(x, y)));
        return pixels;
    }

    // Pixels of the colour inside the screen rectangle (inclusive).
    static int count(int colour, int x1, int y1, int x2, int y2)
    {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += px(x, y) == colour;
        return n;
    }

    // A click at the screen pixel with the buttons (1 left, 2 right, 3 both): move, press, release.
    void click(int x, int y, uint16_t buttons)
    {
        host->events.push_back(pc::HostEvent::move(x, y));
        host->events.push_back(pc::HostEvent::mouseButtons(buttons));
        host->events.push_back(pc::HostEvent::mouseButtons(0));
    }

    SteppingHost* host = nullptr;
};

} // namespace viewtest
