// Any bytes as a plot: the first eight bytes choose the origin and the plotting, width and radius
// scales (within the ranges Plotwell accepts), the rest is the board file. The board is plotted
// on the page of every printer driver and printed to the file port. Nothing may crash, run over,
// hang or use undefined arithmetic, and every page must print.
#include "board/ItemList.h"
#include "board/Layers.h"
#include "boardfile/Parser.h"
#include "boardfile/Scanner.h"
#include "platform/graphics/Graphics.h"
#include "platform/printer/PrinterExtension.h"
#include "plot/BoardPlot.h"
#include "plot/PlotView.h"

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

using board::ItemList;
using board::currentLayer;
using boardfile::parserReports;
using boardfile::readBoard;
using boardfile::resetScanner;
using boardfile::scannerInput;
using plot::PlotView;
using plot::plotLayers;

namespace {

void quietMessage(const char*, va_list) {}
void quietConsole(const char*) {}

// The work file lives in a folder of its own (the fuzzer's own paths are relative to the
// current directory, which must stay); the prologue lies beside the program.
std::string makeWorkFile()
{
    char pattern[] = "/tmp/plot-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) __builtin_trap();
    return std::string(pattern) + "/GRAFDRIV.GRF";
}

int memoryFile(const uint8_t* data, size_t size)
{
    int fd = memfd_create("board", 0);
    if (fd < 0) __builtin_trap();
    size_t done = 0;
    while (done < size) {
        ssize_t count = ::write(fd, data + done, size - done);
        if (count <= 0) __builtin_trap();
        done += static_cast<size_t>(count);
    }
    lseek(fd, 0, SEEK_SET);
    return fd;
}

struct Driver {
    gfx::DriverImage& (*image)();
    int mode;
};

const Driver drivers[] = {
    {printer::fxDriverImage, printer::landLo}, {printer::lqDriverImage, printer::landMed},
    {printer::ljDriverImage, printer::landLo}, {printer::psDriverImage, printer::landGR},
};

// Scales as Plotwell takes them: the plotting scale from about 0.031 to 1000 (any divisor from
// 1 to 32767), the width and radius scales from -1000 to 1000.
int16_t divisorOf(uint16_t raw) { return static_cast<int16_t>(1 + raw % 32767); }
float figureScale(uint8_t raw) { return (static_cast<int>(raw) - 128) * (1000.0f / 127.0f) * (raw & 1 ? 1.0f : 0.01f); }

void plotOn(const Driver& driver, ItemList& board, int16_t x, int16_t y, int16_t divisor, float width, float radius)
{
    int number = gfx::installuserdriver(driver.image().name(), nullptr);
    gfx::registerfarbgidriver(driver.image());
    int mode = driver.mode | printer::portFile;
    static const std::string workFile = makeWorkFile();
    printer::ParameterRecord record;
    record.workFileName = printer::farPointerTo(workFile.c_str());
    gfx::initgraph(&number, &mode, "", record.bytes().data());
    if (gfx::graphresult() != 0 || printer::printerStatus() < 0) __builtin_trap();

    const printer::PrinterResolution resolution = printer::printerResolution();
    PlotView view;
    view.maxy = static_cast<int16_t>(gfx::getmaxy());
    view.xdpi = static_cast<int16_t>(resolution.xdpi);
    view.ydpi = static_cast<int16_t>(resolution.ydpi);
    view.X = x;
    view.Y = y;
    view.D = divisor;
    view.widthScale = width;
    view.radiusScale = radius;
    static std::FILE* const console = std::fopen("/dev/null", "w");
    plotLayers(board, 0xFFFF, view, console);
    gfx::cleardevice();
    if (printer::printerStatus() < 0) __builtin_trap();
    gfx::closegraph();
    printer::shutdownPrinter();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8) return 0;
    const int16_t x = static_cast<int16_t>(data[0] | data[1] << 8);
    const int16_t y = static_cast<int16_t>(data[2] | data[3] << 8);
    const int16_t divisor = divisorOf(static_cast<uint16_t>(data[4] | data[5] << 8));
    const float width = figureScale(data[6]), radius = figureScale(data[7]);

    parserReports = {quietMessage, quietConsole};
    currentLayer = 0;
    ItemList board;
    const int fd = memoryFile(data + 8, size - 8);
    scannerInput = fd;
    resetScanner();
    readBoard(board, false);
    ::close(fd);
    for (const Driver& driver : drivers) plotOn(driver, board, x, y, divisor, width, radius);
    return 0;
}
