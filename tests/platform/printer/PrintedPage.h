#pragma once
// Printing a drawing through the real interfaces: initgraph on a printer driver with the file
// port, drawing with the graphics library, a snapshot of the page read back with getpixel, then
// cleardevice; the print job is read from the work file.
#include "platform/graphics/Driver.h"
#include "platform/printer/PrinterExtension.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace printer::test {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> dots;  // one byte per dot, 1 = ink
    uint8_t at(int x, int y) const { return dots[static_cast<size_t>(y) * width + x]; }
    uint8_t& at(int x, int y) { return dots[static_cast<size_t>(y) * width + x]; }
    int ink() const;
};

struct PrintedPage {
    int graphResult = 0;
    int16_t statusAfterOpen = 0;
    int16_t statusAfterPrint = 0;
    PrinterResolution resolution;
    Bitmap drawn;       // the page as drawn, before it was printed
    std::string job;    // the work file's contents
};

// `mode` is the mode word without the port; the file port is added.
PrintedPage printDrawing(gfx::DriverImage& image, int mode, const std::function<void()>& draw);

// Lines at several slopes, an outline, a filled bar with a paper-coloured hole, an exclusive-or
// line across it, a disc, and a dot in every corner.
void drawTestPattern();

std::string readFile(const std::string& name);

// The first differing dot, "" when the two agree.
std::string firstDifference(const Bitmap& expected, const Bitmap& actual);

} // namespace printer::test
