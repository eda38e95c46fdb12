#pragma once
// A driver image linked into a program: the screen drivers of the editor and the printer drivers
// of Plotwell. The graphics library keeps a table of them (registerfarbgidriver,
// installuserdriver) and initgraph asks the chosen one for a Device in the chosen mode.
#include "platform/graphics/Device.h"

#include <memory>

namespace gfx {

class DriverImage {
public:
    virtual ~DriverImage() = default;

    // The name the driver is installed under, such as "$LQ" or "EGA/VGA".
    virtual const char* name() const = 0;

    // The driver's modes, 0 to maxMode(), and their names ("LandHi", "640x480 16 colours", ...).
    virtual int maxMode() const = 0;
    virtual const char* modeName(int mode) const = 0;

    // Opens the device for `mode`. For the built-in driver numbers the library has already
    // checked the mode against its table and maxMode(); for a driver installed with
    // installuserdriver the mode word arrives unchecked (a printer's carries its port bits), and
    // open() answers an unknown mode with the invalid-mode error. `extra` is the fourth argument
    // of initgraph (the printer extension's parameter record; null for the screen). On failure
    // returns null and sets `errorCode` to a negative graphics error code.
    virtual std::unique_ptr<Device> open(int mode, const void* extra, int& errorCode) = 0;

    // Palette of a fresh mode: entries are the device's colour numbers (EGA numbers 0 to 63 on
    // the screen; a page ignores them).
    virtual void defaultPalette(int mode, int (&entries)[16]) const
    {
        static constexpr int ega[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
        (void)mode;
        for (int i = 0; i < 16; ++i) entries[i] = ega[i];
    }

    // The device's own palette hook: called when the program changes a palette entry.
    virtual void paletteChanged(Device& device, int index, int colour) const
    {
        (void)device; (void)index; (void)colour;
    }
};

} // namespace gfx
