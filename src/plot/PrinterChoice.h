#pragma once
// The tables that turn the values of the -O, -M and -P options into a printer driver, a resolution
// mode and a port code. Values are compared without regard to case.
#include <optional>

namespace gfx { class DriverImage; }

struct OutputDevice {
    const char* driverName;  // "$FX", "$LQ", "$LJ" or "$PS"
    gfx::DriverImage& (*image)();
    bool postScript;
};

std::optional<OutputDevice> findOutputDevice(const char* value);
std::optional<int> findResolution(const char* value);  // 3, 4 or 5
std::optional<int> findPort(const char* value);        // 0x00, 0x20, 0x80, 0xA0 or 0xE0

inline constexpr int postScriptMode = 1;  // the PostScript driver's only mode
inline constexpr int filePort = 0xE0;
