/*
 * Sets up one emulated screen for the raster tests. The constructor picks the video mode that
 * matches the chosen driver, fills the global rasterOps table with that driver's routines,
 * attaches the video planes and resets the global raster state. Because rasterOps and rasterState
 * are shared globals, each newly built screen replaces the setup of the one before it. scramble
 * writes through video memory rather than through the driver, so it gives a repeatable pattern
 * that the driver's reads can be checked against.
 */
#pragma once
// A screen of the emulated PC's video memory with one of the raster drivers attached to it.
#include "platform/pc/VideoMemory.h"
#include "toolkit/Globals.h"
#include "toolkit/RasterDrivers.h"

#include <cstdint>
#include <string>

namespace toolkit::testing {

enum class Driver { planar, hercules, cga };

inline std::string driverName(Driver d)
{
    return d == Driver::planar ? "planar" : d == Driver::hercules ? "hercules" : "cga";
}

class RasterScreen {
public:
    explicit RasterScreen(Driver driver) : driver_(driver)
    {
        switch (driver) {
        case Driver::planar: video_.setMode(pc::modes::vga640x480); fillPlanarOps(rasterOps); break;
        case Driver::hercules: video_.setMode(pc::modes::herc720x348); fillHerculesOps(rasterOps); break;
        case Driver::cga: video_.setMode(pc::modes::cga640x200); fillCgaOps(rasterOps); break;
        }
        uint8_t* planes[4] = {video_.plane(0), video_.plane(1), video_.plane(2), video_.plane(3)};
        attachScreen(planes, planar() ? 4 : 1, video_.width(), video_.height());
        // Resets state that an earlier screen or test may have changed.
        rasterState.rasterFunction = 0;
        rasterState.linePattern = 0xFF;
        rasterState.alternateRows = false;
    }

    bool planar() const { return driver_ == Driver::planar; }
    int colourMask() const { return planar() ? 15 : 1; }
    pc::VideoMemory& video() { return video_; }

    // Fills the screen with a fixed pseudo-random pattern of colours.
    void scramble(uint32_t seed = 12345)
    {
        for (int y = 0; y < video_.height(); ++y)
            for (int x = 0; x < video_.width(); ++x) {
                // The top bits are used because the low bits of this generator repeat after short
                // periods.
                seed = seed * 1103515245u + 12345u;
                video_.setPixel(x, y, int(seed >> 16) & colourMask());
            }
    }

private:
    Driver driver_;
    pc::VideoMemory video_;
};

} // namespace toolkit::testing
