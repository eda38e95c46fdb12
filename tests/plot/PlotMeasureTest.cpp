// Measures plots of the real plotwell program on paper: every driver's output is read back by an
// independent reader (Ghostscript for PostScript, printer models for PCL and ESC/P).
#include "ChildProgram.h"

#include "../platform/printer/EscpDecoder.h"
#include "../platform/printer/PclDecoder.h"
#include "../platform/printer/PrintedPage.h"
#include "../platform/printer/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace {

using namespace printer::test;

const std::string plotwell = CARVIX_BINARY_DIR "/src/plot/plotwell";

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// The plot job of a board, printed to the file port.
std::string plot(const TemporaryDirectory& dir, const std::string& board, std::vector<std::string> options)
{
    std::ofstream(dir.path() / "b.pcb", std::ios::binary) << board;
    options.push_back("-Pfile");
    options.push_back("b.pcb");
    test::ProgramRun run = test::runProgram({.program = plotwell, .args = options, .directory = dir.path().string()});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    return slurp((dir.path() / "plotfile").string());
}

// Ink of a page read back, as a set of dots in page coordinates along x (board x) and y.
struct Ink {
    long count = 0;
    int minX = INT_MAX, maxX = INT_MIN;
    void add(int x, int n = 1)
    {
        count += n;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
    int lengthX() const { return maxX - minX; }
};

// Board x runs along the paper feed of a dot-matrix printer.
Ink escpInk(const std::string& job, EpsonHead head, int xdpi)
{
    PrintedDots printed = decodeEscp(job, head);
    EXPECT_EQ(printed.error, "");
    Ink ink;
    for (auto [feed, carriage] : printed.dots) ink.add(static_cast<int>(std::lround(feed * double(xdpi) / 1080.0)));
    return ink;
}

// Raster rows follow the landscape page: bits along a row are board x.
Ink pclInk(const std::string& job)
{
    PclPage page = decodePcl(job);
    EXPECT_EQ(page.error, "");
    Ink ink;
    for (const auto& [row, bytes] : page.rows)
        for (size_t i = 0; i < bytes.size(); ++i)
            for (int bit = 0; bit < 8; ++bit)
                if (bytes[i] & (0x80 >> bit)) ink.add(static_cast<int>(i * 8 + bit));
    return ink;
}

// Ghostscript renders the portrait sheet: board x runs down the sheet.
Ink postScriptInk(const TemporaryDirectory& dir, const std::string& job, int dpi)
{
    std::ofstream(dir.path() / "page.ps", std::ios::binary) << job;
    const std::string command = "cd '" + dir.path().string() + "' && gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pbmraw -r"
        + std::to_string(dpi) + " -sPAPERSIZE=letter -dFIXEDMEDIA -sOutputFile=page.pbm page.ps";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string pbm = slurp((dir.path() / "page.pbm").string());
    std::smatch header;
    EXPECT_TRUE(std::regex_search(pbm, header, std::regex(R"(^P4\s+(?:#[^\n]*\n\s*)*(\d+)\s+(\d+)\s)")));
    const int width = std::stoi(header[1]), height = std::stoi(header[2]);
    const size_t rowBytes = static_cast<size_t>(width + 7) / 8;
    const auto* data = reinterpret_cast<const unsigned char*>(pbm.data() + header.length(0));
    Ink ink;
    for (int y = 0; y < height; ++y)
        for (size_t i = 0; i < rowBytes; ++i)
            if (int n = std::popcount(static_cast<unsigned>(data[y * rowBytes + i]))) ink.add(y, n);
    return ink;
}

struct Device {
    const char* option;
    const char* mode;
    gfx::DriverImage& (*image)();
    int modeNumber;
};

const Device devices[] = {
    {"FX", "lo", printer::fxDriverImage, 3}, {"FX", "med", printer::fxDriverImage, 4}, {"FX", "hi", printer::fxDriverImage, 5},
    {"LQ", "lo", printer::lqDriverImage, 3}, {"LQ", "med", printer::lqDriverImage, 4}, {"LQ", "hi", printer::lqDriverImage, 5},
    {"LJ", "lo", printer::ljDriverImage, 3}, {"LJ", "med", printer::ljDriverImage, 4}, {"LJ", "hi", printer::ljDriverImage, 5},
    {"PS", "hi", printer::psDriverImage, 1},
};

// The device's dots per inch across the page, as the printer extension reports them.
int resolutionOf(const Device& device)
{
    static std::map<std::pair<std::string, int>, int> known;
    int& xdpi = known[{device.option, device.modeNumber}];
    if (xdpi == 0) xdpi = printDrawing(device.image(), device.modeNumber, [] {}).resolution.xdpi;
    return xdpi;
}

// The ink of one board plotted on a device, measured along board x in the device's dots.
Ink plotInk(const Device& device, const std::string& board, std::vector<std::string> options, int& xdpi)
{
    TemporaryDirectory dir;
    std::filesystem::copy_file(CARVIX_BINARY_DIR "/src/plot/gdhead.ps", dir.path() / "gdhead.ps");
    xdpi = resolutionOf(device);
    options.insert(options.begin(), {std::string("-O") + device.option, std::string("-M") + device.mode});
    const std::string job = plot(dir, board, options);
    const std::string name = device.option;
    if (name == "FX") return escpInk(job, EpsonHead::ninePin, xdpi);
    if (name == "LQ") return escpInk(job, EpsonHead::twentyFourPin, xdpi);
    if (name == "LJ") return pclInk(job);
    return postScriptInk(dir, job, xdpi);
}

const std::string inchVector = "vector { LEVEL 0 position 0 0 1000 0 } QUIT\n";

TEST(PlotMeasure, OneThousandUnitsAreOneInchOnEveryDevice)
{
    for (const Device& device : devices) {
        int xdpi = 0;
        Ink ink = plotInk(device, inchVector, {"-X-500", "-Y-500", "-L0"}, xdpi);
        ASSERT_GT(xdpi, 0);
        EXPECT_NEAR(ink.lengthX(), xdpi, 1) << device.option << " " << device.mode << " at " << xdpi << " dpi";
    }
}

TEST(PlotMeasure, ScaleTwoDoublesTheLength)
{
    for (const Device& device : {devices[2], devices[5], devices[8], devices[9]}) {
        int xdpi = 0;
        Ink ink = plotInk(device, inchVector, {"-X-200", "-Y-200", "-S2"}, xdpi);
        EXPECT_NEAR(ink.lengthX(), 2 * xdpi, 1) << device.option << " " << device.mode;
    }
}

TEST(PlotMeasure, WidthAndRadiusScalesActOnTheirOwnFigures)
{
    const Device& laser = devices[8];  // LaserJet at its highest resolution
    int xdpi = 0;
    const std::string trace = "trace { LEVEL 0 position 500 500 1500 500 width 100 } QUIT\n";
    const std::string pin = "pin { LEVEL 0 position 1000 1000 200 200 0 } QUIT\n";
    const long trace1 = plotInk(laser, trace, {}, xdpi).count;
    const long trace2 = plotInk(laser, trace, {"-T2"}, xdpi).count;
    const long traceR = plotInk(laser, trace, {"-R3"}, xdpi).count;
    const long pin1 = plotInk(laser, pin, {}, xdpi).count;
    const long pin2 = plotInk(laser, pin, {"-R2"}, xdpi).count;
    const long pinT = plotInk(laser, pin, {"-T3"}, xdpi).count;

    // A band one inch long and 0.1 inch wide (half-width h dots each side of the centre row)
    // with round ends, then twice as wide.
    const int h = static_cast<int>(xdpi * 100 / 1000.0 / 2 + 0.5);
    const double band = double(xdpi) * (2 * h + 1) + 3.14159 * h * h;
    EXPECT_NEAR(trace1, band, band * 0.03);
    EXPECT_NEAR(double(trace2) / trace1, 2.0, 0.2);
    EXPECT_EQ(traceR, trace1);
    // A disc 0.2 inch across, then twice the diameter: four times the ink.
    EXPECT_NEAR(pin1, 3.14159 * (xdpi / 10.0) * (xdpi / 10.0), pin1 * 0.1);
    EXPECT_NEAR(double(pin2) / pin1, 4.0, 0.4);
    EXPECT_EQ(pinT, pin1);
}

TEST(PlotMeasure, ConicsPlotAsCirclesOfTheirRadius)
{
    const Device& laser = devices[8];
    int xdpi = 0;
    const Ink circle = plotInk(laser, "conic { LEVEL 2 position 3000 3000 500 } QUIT\n", {}, xdpi);
    // An outline one dot wide: a digital circle of radius r has about 4 x sqrt(2) x r dots.
    const double dots = 4 * std::sqrt(2.0) * (500.0 * xdpi / 1000);
    EXPECT_NEAR(circle.count, dots, dots * 0.05);
    EXPECT_NEAR(circle.lengthX(), 2 * 500.0 * xdpi / 1000, 1);    // across: the diameter
    // On a layer that is not plotted, nothing; the radius scale is for pins only.
    EXPECT_EQ(plotInk(laser, "conic { LEVEL 2 position 3000 3000 500 } QUIT\n", {"-L01"}, xdpi).count, 0);
    EXPECT_EQ(plotInk(laser, "conic { LEVEL 2 position 3000 3000 500 } QUIT\n", {"-R3"}, xdpi).count, circle.count);
}

TEST(PlotMeasure, PinReadBeforeACrossingTraceShowsItsHole)
{
    const Device& laser = devices[8];
    int xdpi = 0;
    const std::string pin = "pin { LEVEL 0 position 1000 1000 200 200 100 }\n";
    const std::string trace = "trace { LEVEL 0 position 500 1000 1500 1000 width 60 }\n";
    // The pin read first is plotted last: its paper-coloured hole cuts the trace.
    const long holeShows = plotInk(laser, pin + trace + "QUIT\n", {}, xdpi).count;
    // The pin read last is plotted first: the trace covers the hole.
    const long holeCovered = plotInk(laser, trace + pin + "QUIT\n", {}, xdpi).count;
    const double crossing = (60.0 * xdpi / 1000) * (100.0 * xdpi / 1000);  // trace width x hole
    EXPECT_NEAR(holeCovered - holeShows, crossing, crossing * 0.25);
}

} // namespace
