#pragma once
// The program's start values on a VGA machine with graphics started, and the screen cleared to one
// colour before each test.
#include "FreshProgram.h"
#include "platform/graphics/Graphics.h"
#include "platform/pc/Machine.h"
#include "toolkit/Globals.h"
#include "toolkit/Fonts.h"
#include "toolkit/GraphicsStart.h"
#include "toolkit/dialogs/PanelStyle.h"

#include <gtest/gtest.h>

#include <memory>

namespace toolkit::testing {

class GraphicsTest : public ::test::FreshProgramTest {
protected:
    void SetUp() override
    {
        FreshProgramTest::SetUp();
        startGraphics();
        currentFont = normalFont();
        fillScreen(background);
        gfx::setcolor(0);
    }

    static void fillScreen(int colour)
    {
        for (int y = 0; y <= gfx::getmaxy(); ++y) rasterOps.drawLine(0, y, gfx::getmaxx(), y, colour);
    }
    static int pixel(int x, int y) { return rasterOps.getPixel(x, y); }
    // How many pixels of the rectangle have the colour.
    static int count(int x1, int y1, int x2, int y2, int colour)
    {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += pixel(x, y) == colour;
        return n;
    }

    static constexpr int background = 3;
};

} // namespace toolkit::testing
