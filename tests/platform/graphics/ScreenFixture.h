#pragma once
// A fixture with graphics open on a 640 x 480 16-colour in-memory screen (driver driverVga, mode
// vgaHigh, through an image registered as "EGA/VGA").
#include "MemoryDevice.h"
#include "platform/graphics/Graphics.h"

#include <gtest/gtest.h>

namespace gfxtest {

inline MemoryDriver& screenDriver()
{
    static MemoryDriver driver("EGA/VGA", 640, 480, 2);
    return driver;
}

class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        screenDriver().openError = 0;
        ASSERT_EQ(gfx::registerfarbgidriver(screenDriver()), gfx::driverEga);
        int driver = gfx::driverVga, mode = gfx::vgaHigh;
        gfx::initgraph(&driver, &mode, "");
        ASSERT_EQ(gfx::graphresult(), gfx::graphicsOk);
        dev = screenDriver().opened;
        ASSERT_NE(dev, nullptr);
    }
    void TearDown() override { gfx::closegraph(); }

    int px(int x, int y) const { return dev->getPixel(x, y); }

    MemoryDevice* dev = nullptr;
};

} // namespace gfxtest
