#include "platform/pc/ScreenDrivers.h"

#include "platform/pc/Machine.h"
#include "platform/pc/ScreenDevice.h"

#include <vector>

namespace pc {

namespace {

constexpr int grInvalidMode = -10;

struct ModeEntry {
    const char* name;
    const VideoMode* mode;  // null: a mode the emulated screen does not offer
};

class ScreenDriverImage final : public gfx::DriverImage {
public:
    ScreenDriverImage(const char* name, std::vector<ModeEntry> modes, bool colourPalette)
        : name_(name), modes_(std::move(modes)), colourPalette_(colourPalette) {}

    const char* name() const override { return name_; }
    int maxMode() const override { return int(modes_.size()) - 1; }
    const char* modeName(int mode) const override
    {
        return mode >= 0 && mode <= maxMode() ? modes_[mode].name : "";
    }

    std::unique_ptr<gfx::Device> open(int mode, const void*, int& errorCode) override
    {
        if (mode < 0 || mode > maxMode() || !modes_[mode].mode) {
            errorCode = grInvalidMode;
            return nullptr;
        }
        Machine& m = machine();
        m.videoBios().setMode(*modes_[mode].mode);
        errorCode = 0;
        return std::make_unique<ScreenDevice>(m.video());
    }

    void paletteChanged(gfx::Device&, int index, int colour) const override
    {
        if (colourPalette_) machine().palette().setEntry(index, colour);
    }

private:
    const char* name_;
    std::vector<ModeEntry> modes_;
    bool colourPalette_;
};

} // namespace

gfx::DriverImage& egaVgaDriver()
{
    static ScreenDriverImage driver("EGAVGA",
                                    {{"VGALO", &modes::ega640x200},
                                     {"VGAMED", &modes::ega640x350},
                                     {"VGAHI", &modes::vga640x480}},
                                    true);
    return driver;
}

gfx::DriverImage& herculesDriver()
{
    static ScreenDriverImage driver("HERC", {{"HERCMONOHI", &modes::herc720x348}}, false);
    return driver;
}

gfx::DriverImage& cgaDriver()
{
    static ScreenDriverImage driver("CGA",
                                    {{"CGAC0", nullptr}, {"CGAC1", nullptr}, {"CGAC2", nullptr},
                                     {"CGAC3", nullptr}, {"CGAHI", &modes::cga640x200}},
                                    false);
    return driver;
}

} // namespace pc
