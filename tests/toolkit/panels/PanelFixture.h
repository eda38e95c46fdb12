#pragma once
// Panels on a screen of the emulated PC's video memory with one of the raster drivers, the
// pointer hidden, and a reference model of what the screen and every panel's saved image must
// hold: each panel's own contents kept aside and the screen recomposed from the desktop up.
#include "../ScreenFixture.h"
#include "FreshProgram.h"

#include "toolkit/HotKey.h"
#include "toolkit/Input.h"
#include "toolkit/panels/PanelImage.h"
#include "toolkit/panels/ImagePaging.h"
#include "toolkit/panels/PanelStack.h"
#include "toolkit/memory/MemoryGlobals.h"

#include "platform/dos/Drives.h"
#include "platform/pc/EmsDriver.h"
#include "platform/pc/FreeHeap.h"
#include "toolkit/memory/VirtualMemory.h"
#include "toolkit/memory/VmStores.h"

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace toolkit::testing {

class PanelScreen {
    ::test::FreshProgram fresh_;  // before the screen fits its driver

public:
    // The program's start values with a far heap of `heap` bytes for the toolkit's memory arena,
    // drive C: on a directory of its own for the swap file, and `emsPages` pages of expanded
    // memory (0: no EMS driver).
    explicit PanelScreen(Driver driver, uint32_t heap = pc::defaultFreeHeap, uint16_t emsPages = 0)
        : screen(driver)
    {
        static const bool tellsFatalMessages = [] {
            // A fatal exit inside a test names its message.
            return std::atexit([] {
                if (fatalMessage[0]) std::fprintf(stderr, "fatal exit: %s\n", fatalMessage);
            }) == 0;
        }();
        (void)tellsFatalMessages;
        pc::resetFreeHeap(heap);
        outOfMemoryHandler = panelOutOfMemory;
        char pattern[] = "/tmp/carvix-panels-XXXXXX";
        if (mkdtemp(pattern)) drive = pattern;
        dos::resetDrives("C=" + drive.string());
        pc::ems::resetEms(emsPages);
    }
    ~PanelScreen()
    {
        // The swap file goes with the memory manager.
        ::test::resetAllGlobals();
        if (!drive.empty()) std::filesystem::remove_all(drive);
    }

    int width() { return screen.video().width(); }
    int height() { return screen.video().height(); }
    int pixel(int x, int y) { return screen.video().pixel(x, y); }

    // A pixel of the panel's saved image, relative to its top-left corner.
    static int imagePixel(Panel* panel, int x, int y)
    {
        PanelImage image(panel);
        return rasterOps.getImagePixel(x, y, image.bytes());
    }

    // Fills the rectangle row by row, each row in its own colour.
    static void fillRows(int x1, int y1, int x2, int y2, int firstColour)
    {
        for (int y = y1; y <= y2; ++y) rasterOps.drawLine(x1, y, x2, y, (firstColour + y) & 15);
    }

    RasterScreen screen;
    std::filesystem::path drive;  // the host directory of drive C:
};

// The reference model: the desktop, and the panels from the top down with their own contents.
struct ModelPanel {
    Panel* real = nullptr;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool shown = true;
    std::vector<uint8_t> contents;  // (x2 - x1 + 1) * (y2 - y1 + 1), row by row
    int w() const { return x2 - x1 + 1; }
    int h() const { return y2 - y1 + 1; }
    uint8_t& at(int x, int y) { return contents[size_t((y - y1) * w() + (x - x1))]; }
};

class PanelModel {
public:
    PanelModel(PanelScreen& s) : s_(s), w_(s.width()), h_(s.height()), desktop_(size_t(w_ * h_))
    {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) desktop_[size_t(y * w_ + x)] = uint8_t(s.pixel(x, y));
    }

    std::vector<ModelPanel> stack;  // index 0 is the top

    // The screen as the model has it.
    std::vector<uint8_t> composed() const
    {
        std::vector<uint8_t> buf = desktop_;
        for (size_t i = stack.size(); i-- > 0;) paint(buf, stack[i]);
        return buf;
    }

    // Takes the contents of a panel just pushed from what the screen showed there.
    void pushed(Panel* real)
    {
        ModelPanel m{real, real->x1, real->y1, real->x2, real->y2, true, {}};
        const auto buf = composed();
        m.contents.resize(size_t(m.w() * m.h()));
        for (int y = m.y1; y <= m.y2; ++y)
            for (int x = m.x1; x <= m.x2; ++x) m.at(x, y) = buf[size_t(y * w_ + x)];
        stack.insert(stack.begin(), m);
    }

    // Compares the real stack, the screen and every panel's image with the model; an empty
    // string when they agree, else the first difference.
    std::string check() const
    {
        size_t i = 0;
        for (Panel* p = panelStack; p; p = p->next, ++i) {
            if (i >= stack.size() || stack[i].real != p) return "stack order differs at " + std::to_string(i);
            const ModelPanel& m = stack[i];
            if (p->x1 != m.x1 || p->y1 != m.y1 || p->x2 != m.x2 || p->y2 != m.y2 || bool(p->shown) != m.shown)
                return "panel " + std::to_string(i) + " rectangle or shown flag differs";
        }
        if (i != stack.size()) return "stack shorter than the model";

        // From the bottom up: each shown panel's image is what lies under it; a hidden panel's
        // image is its contents.
        std::vector<uint8_t> buf = desktop_;
        for (size_t k = stack.size(); k-- > 0;) {
            const ModelPanel& m = stack[k];
            PanelImage image(m.real);
            for (int y = m.y1; y <= m.y2; ++y)
                for (int x = m.x1; x <= m.x2; ++x) {
                    const int want = m.shown ? buf[size_t(y * w_ + x)] : m.contents[size_t((y - m.y1) * m.w() + (x - m.x1))];
                    const int got = rasterOps.getImagePixel(x - m.x1, y - m.y1, image.bytes());
                    if (got != want)
                        return "image of panel " + std::to_string(k) + (m.shown ? " (shown)" : " (hidden)") + " at " +
                            std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(got) +
                            " instead of " + std::to_string(want);
                }
            paint(buf, m);
        }
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                if (s_.pixel(x, y) != buf[size_t(y * w_ + x)])
                    return "screen at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                        std::to_string(s_.pixel(x, y)) + " instead of " + std::to_string(buf[size_t(y * w_ + x)]);
        return {};
    }

private:
    void paint(std::vector<uint8_t>& buf, const ModelPanel& m) const
    {
        if (!m.shown) return;
        for (int y = m.y1; y <= m.y2; ++y)
            for (int x = m.x1; x <= m.x2; ++x)
                buf[size_t(y * w_ + x)] = m.contents[size_t((y - m.y1) * m.w() + (x - m.x1))];
    }

    PanelScreen& s_;
    int w_, h_;
    std::vector<uint8_t> desktop_;
};

} // namespace toolkit::testing
