#pragma once
// The tables that turn the values of the -O, -M and -P options into a printer driver, a resolution
// mode and a port code. Values are compared without regard to case. Beside the four printers,
// "gerber" and "pdf" choose the fabrication files and the vector page.
#include <optional>

namespace gfx { class DriverImage; }

namespace plot {

// The printers' pages go through a printer driver of the graphics library; Gerber and PDF are
// written by Plotwell itself from the figures.
enum class OutputKind { printer, gerber, pdf };

struct OutputDevice {
    const char* driverName;  // "$FX", "$LQ", "$LJ" or "$PS"; null for Gerber and PDF
    gfx::DriverImage& (*image)();  // null for Gerber and PDF
    bool postScript;
    OutputKind kind = OutputKind::printer;
};

std::optional<OutputDevice> findOutputDevice(const char* value);
std::optional<int> findResolution(const char* value);  // 3, 4 or 5
std::optional<int> findPort(const char* value);        // 0x00, 0x20, 0x80, 0xA0 or 0xE0

inline constexpr int postScriptMode = 1;  // the PostScript driver's only mode
inline constexpr int filePort = 0xE0;

} // namespace plot
