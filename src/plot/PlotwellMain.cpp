// Plotwell: plots chosen layers of a board file on one printer page.
#include "board/HeapPages.h"
#include "board/ItemList.h"
#include "board/Layers.h"
#include "platform/graphics/Graphics.h"
#include "platform/printer/PrinterExtension.h"
#include "platform/printer/PageSpooler.h"
#include "platform/printer/PrinterStatus.h"
#include "platform/printer/WorkFile.h"
#include "plot/BoardLoad.h"
#include "plot/BoardPlot.h"
#include "plot/FabricationSet.h"
#include "plot/LayerRoles.h"
#include "plot/OptionReader.h"
#include "plot/OptionValues.h"
#include "plot/PlotView.h"
#include "plot/PrinterChoice.h"
#include "plot/VectorRun.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <new>
#include <string>
#include <sys/stat.h>

namespace plot {

using board::ItemList;
using board::currentLayer;

namespace {

std::FILE* const console = stdout;

const char* const usageLines[] = {
    "Usage:\n\r",
    "  PLOTWELL [ options ] file\n\r",
    "    -Odevice  device = FX,LQ,LJ,PS\n\r",
    "    -Xnumber  X origin offset\n\r",
    "    -Ynumber  Y origin offset\n\r",
    "    -Mmode    mode = lo, med, or hi\r\n",
    "    -Pport    port = lpt1,lpt2,com1,com2,file\r\n",
    "    -Sscale   plotting scale\n\r",
    "    -Rscale   radius plotting scale\n\r",
    "    -Tscale   width plotting scale\n\r",
    "    -Lnumber  layer numbers to plot\n\r",
    "    -Ogerber  Gerber file per layer and drill file, named after the board\n\r",
    "    -Opdf     vector PDF page to the port or plotfile (-M is ignored)\n\r",
    "    -Froles   Gerber set by layer role, as 1:top,2:bottom,0:silktop,7:outline\n\r",
};

// The run's settings, all set before graphics start.
struct PlotSettings {
    std::optional<OutputDevice> device;
    int driver = 0;
    int resolutionMode = 3;
    int portCode = 0;
    int16_t originX = 0;
    int16_t originY = 0;
    float scale = 1.0f;
    const char* scaleText = "1";
    float radiusScale = 1.0f;
    const char* radiusScaleText = "1";
    float widthScale = 1.0f;
    const char* widthScaleText = "1";
    uint16_t layerMask = 0xFFFF;
    std::optional<LayerRoles> roles;  // -F
};

const char* const workFile = printer::defaultWorkFileName;

[[noreturn]] void failWithGraphicsError(int code)
{
    std::printf("PLOTWELL: %s\n", gfx::grapherrormsg(code));
    std::exit(1);
}

void closePrinter()
{
    gfx::closegraph();
    printer::shutdownPrinter();
}

// Ends a run that started the printer: graphics closed, no work file left behind, status 1.
[[noreturn]] void endFailedRun()
{
    closePrinter();
    printer::removeWorkFile(workFile);
    std::fflush(console);
    std::exit(1);
}

[[noreturn]] void failWithPrinterStatus(int status)
{
    closePrinter();
    printer::removeWorkFile(workFile);
    std::printf("PLOTWELL: %s\n", printer::printerStatusMessage(status).c_str());
    std::exit(1);
}

// Width and radius scales beyond this would make every figure many pages across; they are
// refused as an unusable plotting scale is.
constexpr float largestFigureScale = 1000.0f;

bool usableFigureScale(float scale) { return std::isfinite(scale) && std::fabs(scale) <= largestFigureScale; }

// Whether the board file is the printer's work file itself, which the printer makes anew and
// would empty before the board is read.
bool boardIsWorkFile(const std::string& fileName)
{
    struct stat board, work;
    return ::stat(fileName.c_str(), &board) == 0 && ::stat(workFile, &work) == 0 && board.st_dev == work.st_dev &&
           board.st_ino == work.st_ino;
}

// Reads the options; a bad device, resolution or port ends the run at once.
PlotSettings readOptions(int argc, char** argv)
{
    PlotSettings settings;
    OptionReader options(argc, argv, "x:y:s:o:m:p:l:t:r:f:X:Y:S:O:M:P:L:T:R:F:", stderr);
    for (int letter; (letter = options.next()) != -1;) {
        const char* value = options.value();
        switch (std::toupper(letter)) {
        case 'O':
            settings.device = findOutputDevice(value);
            if (!settings.device) {
                std::fprintf(console, "Unknown Output Device: %s.\n\r", value);
                std::exit(1);
            }
            if (settings.device->kind == OutputKind::printer) {
                settings.driver = gfx::installuserdriver(settings.device->driverName, nullptr);
                gfx::registerfarbgidriver(settings.device->image());
            }
            break;
        case 'M':
            if (auto mode = findResolution(value)) {
                settings.resolutionMode = *mode;
            } else {
                std::fprintf(console, "Unknown Resolution: %s.\n\r", value);
                std::exit(1);
            }
            break;
        case 'P':
            if (auto port = findPort(value)) {
                settings.portCode = *port;
            } else {
                std::fprintf(console, "Unknown Output Port: %s.\n\r", value);
                std::exit(1);
            }
            break;
        case 'X': settings.originX = originValue(value); break;
        case 'Y': settings.originY = originValue(value); break;
        case 'S':
            settings.scale = scaleValue(value);
            settings.scaleText = value;
            break;
        case 'R':
            settings.radiusScale = scaleValue(value);
            settings.radiusScaleText = value;
            break;
        case 'T':
            settings.widthScale = scaleValue(value);
            settings.widthScaleText = value;
            break;
        case 'L': settings.layerMask = layerMaskValue(value); break;
        case 'F': {
            std::string error;
            settings.roles = readLayerRoles(value, error);
            if (!settings.roles) {
                std::fprintf(console, "Invalid layer roles %s: %s.\n\r", value, error.c_str());
                std::exit(1);
            }
            break;
        }
        }
    }
    return settings;
}

// Hands the printed job on: with the file port the work file becomes "plotfile", replacing an
// older one in one step; a "plotfile" that cannot be replaced (a directory, no permission) fails
// the run and is left as it is. Otherwise the port has the job and the work file goes.
bool deliverJob(int portCode)
{
    if (portCode != filePort) {
        printer::removeWorkFile(workFile);
        return true;
    }
    if (std::rename(workFile, "plotfile") == 0) return true;
    const int error = errno;
    printer::removeWorkFile(workFile);
    std::fprintf(console, "Unable to write plotfile: %s.\n\r", std::strerror(error));
    return false;
}

bool sameFile(const std::string& a, const std::string& b)
{
    struct stat first, second;
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// The Gerber and PDF outputs: the board is loaded and plotted as figures, without a printer
// driver; the PDF page is printed through the work file like a printer's page.
int plotFigures(const PlotSettings& settings, int16_t divisor, const std::string& fileName, ItemList& board)
{
    const OutputKind kind = settings.device->kind;
    if (kind == OutputKind::gerber) {
        const LayerRoles* roles = settings.roles ? &*settings.roles : nullptr;
        for (const std::string& name : fabricationFileNames(fileName, settings.layerMask, roles)) {
            if (sameFile(name, fileName)) {
                std::fprintf(console, "Board file would be replaced: %s.\n\r", fileName.c_str());
                return 1;
            }
        }
    }
    const VectorScale scale{settings.originX, settings.originY, divisor, settings.widthScale, settings.radiusScale};
    try {
        std::fprintf(console, "Loading...\n\r");
        if (!loadPlotBoard(fileName, board, console)) return 1;
        std::fprintf(console, "Drawing...\n\r");
        if (kind == OutputKind::gerber) {
            if (!writeGerberFiles(board, settings.layerMask, scale, fileName, settings.roles ? &*settings.roles : nullptr, console))
                return 1;
            std::fprintf(console, "Done.\n\r");
            return 0;
        }
        const std::string job = pdfDocument(board, settings.layerMask, scale, console);
        std::fprintf(console, "Printing...\n\r");
        if (job.empty()) {
            std::printf("PLOTWELL: %s\n", printer::printerStatusMessage(printer::failureStatus(printer::Failure::noMemory)).c_str());
            return 1;
        }
        printer::FileDescriptor work = printer::createWorkFile(workFile);
        int16_t status = work.valid() ? printer::spoolPage(job, work.get(), settings.portCode)
                                      : printer::failureStatus(printer::Failure::openWorkFile);
        if (work.valid() && !work.close() && status == printer::statusOk)
            status = printer::failureStatus(printer::Failure::writeWorkFile);
        if (status < 0) {
            if (work.valid()) printer::removeWorkFile(workFile);
            std::printf("PLOTWELL: %s\n", printer::printerStatusMessage(status).c_str());
            return 1;
        }
    } catch (const std::bad_alloc&) {
        printer::removeWorkFile(workFile);
        std::printf("PLOTWELL: %s\n", printer::printerStatusMessage(printer::failureStatus(printer::Failure::noMemory)).c_str());
        return 1;
    }
    if (!deliverJob(settings.portCode)) return 1;
    std::fprintf(console, "Done.\n\r");
    return 0;
}

} // namespace

// The whole run: options, board, plot or print, delivery; returns the program's exit status.
int runPlotwell(int argc, char** argv)
{
    board::useLargeHeapPages();
    auto board = std::make_unique<ItemList>();
    currentLayer = 0;  // an item without a layer clause lies on layer 0

    std::fprintf(console, "Plotwell -- printed-circuit-board plotter, version 1.0\n\r");
    if (argc < 2) {
        for (const char* line : usageLines) std::fputs(line, console);
        return 1;
    }

    PlotSettings settings = readOptions(argc, argv);
    if (!settings.device) {
        std::fprintf(console, "No output device specified.\n\r");
        return 1;
    }
    int result = gfx::graphresult();
    if (result != 0) failWithGraphicsError(result);

    // A fabrication file is the board's true size: any scale but 1 would make it physically wrong.
    if (settings.device->kind == OutputKind::gerber &&
        (settings.scale != 1.0f || settings.widthScale != 1.0f || settings.radiusScale != 1.0f)) {
        std::fprintf(console, "Gerber output is made at scale 1.\n\r");
        return 1;
    }

    // A scale whose divisor does not fit 1 to 32767 would divide by zero or overflow the page
    // transform: refuse it before anything is printed.
    const int16_t divisor = scaleDivisor(settings.scale);
    if (divisor == 0) {
        std::fprintf(console, "Invalid plotting scale: %s.\n\r", settings.scaleText);
        return 1;
    }

    if (!usableFigureScale(settings.widthScale)) {
        std::fprintf(console, "Invalid width scale: %s.\n\r", settings.widthScaleText);
        return 1;
    }
    if (!usableFigureScale(settings.radiusScale)) {
        std::fprintf(console, "Invalid radius scale: %s.\n\r", settings.radiusScaleText);
        return 1;
    }

    // The board file is always the last argument, whatever the options were.
    const std::string fileName = argv[argc - 1];
    if (boardIsWorkFile(fileName)) {
        std::fprintf(console, "Board file is the printer's work file: %s.\n\r", fileName.c_str());
        return 1;
    }

    if (settings.device->kind != OutputKind::printer) return plotFigures(settings, divisor, fileName, *board);

    if (settings.device->postScript) settings.resolutionMode = postScriptMode;

    int driver = settings.driver;
    int mode = settings.resolutionMode | settings.portCode;
    const printer::ParameterRecord record;
    gfx::initgraph(&driver, &mode, "", record.bytes().data());
    result = gfx::graphresult();
    if (result != 0) {
        printer::removeWorkFile(workFile);
        failWithGraphicsError(result);
    }
    int status = printer::printerStatus();
    if (status < 0) failWithPrinterStatus(status);

    const printer::PrinterResolution resolution = printer::printerResolution();
    PlotView view;
    view.maxy = static_cast<int16_t>(gfx::getmaxy());
    view.xdpi = static_cast<int16_t>(resolution.xdpi);
    view.ydpi = static_cast<int16_t>(resolution.ydpi);

    // Memory that runs out while the board is plotted or printed ends the run with the
    // extension's status for it; an earlier "plotfile" stays as it was.
    try {
        std::fprintf(console, "Loading...\n\r");
        if (!loadPlotBoard(fileName, *board, console)) endFailedRun();

        std::fprintf(console, "Drawing...\n\r");
        view.X = settings.originX;
        view.Y = settings.originY;
        view.D = divisor;
        view.widthScale = settings.widthScale;
        view.radiusScale = settings.radiusScale;
        plotLayers(*board, settings.layerMask, view, console);

        std::fprintf(console, "Done drawing.\n\r");
        std::fprintf(console, "Printing...\n\r");
        std::fflush(console);
        gfx::cleardevice();
    } catch (const std::bad_alloc&) {
        board.reset();
        failWithPrinterStatus(printer::failureStatus(printer::Failure::noMemory));
    }
    status = printer::printerStatus();
    if (status < 0) failWithPrinterStatus(status);
    closePrinter();
    board.reset();

    if (!deliverJob(settings.portCode)) return 1;
    std::fprintf(console, "Done.\n\r");
    return 0;
}

} // namespace plot

int main(int argc, char** argv)
{
    return plot::runPlotwell(argc, argv);
}
