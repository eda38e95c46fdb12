/*
 * Builds the three screen driver images from one class holding a list of named modes. Opening a
 * mode index sets that mode on the machine's video BIOS, then hands out a ScreenDevice drawing
 * into the machine's video memory; palette changes reach the machine's palette only for the driver
 * built with colourPalette true.
 */
#include "platform/pc/ScreenDrivers.h"

#include "platform/pc/Machine.h"
#include "platform/pc/ScreenDevice.h"

#include <vector>

namespace pc {

namespace {

// Reported through errorCode when open refuses a mode; success sets 0.
constexpr int errorInvalidMode = -10;

struct ModeEntry {
    const char* name;
    const VideoMode* mode;  // null: a mode the emulated screen does not offer
};

class ScreenDriverImage final : public gfx::DriverImage {
public:
    ScreenDriverImage(const char* name, std::vector<ModeEntry> modes, bool colourPalette)
        : name_(name), modes_(std::move(modes)), colourPalette_(colourPalette) {}

    const char* name() const override { return name_; }
    // With the CGA's five entries this is 4.
    int maxMode() const override { return int(modes_.size()) - 1; }
    const char* modeName(int mode) const override
    {
        return mode >= 0 && mode <= maxMode() ? modes_[mode].name : "";
    }

    std::unique_ptr<gfx::Device> open(int mode, const void*, int& errorCode) override
    {
        // Null entries are refused as well as indices out of range, so CGA modes 0 to 3 always
        // fail.
        if (mode < 0 || mode > maxMode() || !modes_[mode].mode) {
            errorCode = errorInvalidMode;
            return nullptr;
        }
        Machine& m = machine();
        // The mode is set before the device exists, so the device's width and height already
        // follow the new layout.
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
    // A function-local static: built on the first call, the same object on every later one.
    static ScreenDriverImage driver("EGA/VGA",
                                    {{"640x200 16 colours", &modes::ega640x200},
                                     {"640x350 16 colours", &modes::ega640x350},
                                     {"640x480 16 colours", &modes::vga640x480}},
                                    true);
    return driver;
}

gfx::DriverImage& herculesDriver()
{
    static ScreenDriverImage driver("Hercules", {{"720x348 2 colours", &modes::herc720x348}},
                                    false);
    return driver;
}

gfx::DriverImage& cgaDriver()
{
    static ScreenDriverImage driver("CGA",
                                    {{"320x200 4 colours, palette 0", nullptr},
                                     {"320x200 4 colours, palette 1", nullptr},
                                     {"320x200 4 colours, palette 2", nullptr},
                                     {"320x200 4 colours, palette 3", nullptr},
                                     {"640x200 2 colours", &modes::cga640x200}},
                                    false);
    return driver;
}

} // namespace pc
