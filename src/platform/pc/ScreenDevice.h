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
    void clear() override { memory_.clear(); }

private:
    VideoMemory& memory_;
};

} // namespace pc
