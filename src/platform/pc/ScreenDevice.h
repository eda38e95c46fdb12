#pragma once
// The graphics library's device over the emulated screen: it draws into the machine's video
// memory in whatever layout the mode has, so the library and the raster code share one screen.
#include "platform/graphics/Device.h"
#include "platform/pc/VideoMemory.h"

namespace pc {

class ScreenDevice final : public gfx::Device {
public:
    explicit ScreenDevice(VideoMemory& memory) : memory_(memory) {}

    int width() const override { return memory_.width(); }
    int height() const override { return memory_.height(); }
    void setPixel(int x, int y, int colour, gfx::WriteMode mode) override;
    int getPixel(int x, int y) const override;
    void fillSpan(int x1, int x2, int y, int colour, gfx::WriteMode mode) override;
    void fillColumn(int x, int y1, int y2, int colour, gfx::WriteMode mode) override;
    void fillWord(int y, int word, uint64_t bits, int colour) override;
    void clear() override;
    int colours() const override { return memory_.mode().twoColour() ? 2 : 16; }
    // Every mode fills the same 4:3 picture, so a pixel is (4 / width) wide and (3 / height) tall:
    // square at 640 x 480, tall at 640 x 350, 720 x 348 and 640 x 200.
    void aspectRatio(int& xasp, int& yasp) const override
    {
        xasp = static_cast<int>(40000L * height() / (3L * width()));
        yasp = 10000;
    }

private:
    VideoMemory& memory_;
};

} // namespace pc
