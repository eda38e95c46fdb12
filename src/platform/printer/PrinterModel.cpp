#include "platform/printer/PrinterModel.h"

#include "platform/printer/EscpBitImageWriter.h"
#include "platform/printer/PclRasterWriter.h"
#include "platform/printer/PostScriptWriter.h"

namespace printer {

namespace {

// Dot-matrix pages use the 8-inch carriage across and 10.5 inches of continuous letter paper
// (11 of A4 paper) along the feed. The LaserJet and PostScript pages fit the printable area of
// the landscape sheet.
constexpr int carriageMils = 8000;

int dotMatrixLength(Paper paper) { return paper == Paper::a4 ? 11000 : 10500; }

struct DotMatrixMode {
    int xdpi;
    EscpHead head;
};

// Epson FX, 9 pins 1/72 inch apart, feed in 1/216 inch: 72 dpi along the feed in one pass per
// band, 216 dpi in three; across, 60 (ESC * 0), 120 (ESC * 1) and 240 dpi (ESC * 3, without
// adjacent dots).
std::optional<DotMatrixMode> fxMode(int mode)
{
    switch (mode) {
    case landLo: return DotMatrixMode{72, {1, 0, 216, 1, false}};
    case landMed: return DotMatrixMode{72, {1, 1, 216, 1, false}};
    case landHi: return DotMatrixMode{216, {1, 3, 216, 3, true}};
    default: return std::nullopt;
    }
}

int fxDensityDpi(int m) { return m == 0 ? 60 : m == 1 ? 120 : 240; }

// Epson LQ, 24 pins 1/180 inch apart, feed in 1/180 inch: 180 dpi along the feed; across, 60
// (ESC * 32), 120 (ESC * 33) and 180 dpi (ESC * 39).
std::optional<DotMatrixMode> lqMode(int mode)
{
    switch (mode) {
    case landLo: return DotMatrixMode{180, {3, 32, 180, 1, false}};
    case landMed: return DotMatrixMode{180, {3, 33, 180, 1, false}};
    case landHi: return DotMatrixMode{180, {3, 39, 180, 1, false}};
    default: return std::nullopt;
    }
}

int lqDensityDpi(int m) { return m == 32 ? 60 : m == 33 ? 120 : 180; }

int laserJetDpi(int mode)
{
    switch (mode) {
    case landLo: return 75;
    case landMed: return 150;
    case landHi: return 300;
    default: return 0;
    }
}

// The raster starts 1/6 inch below the top of the logical page, past the unprintable border.
constexpr int laserJetTopMargin300 = 50;

} // namespace

const char* modeName(PrinterModel model, int resolutionMode)
{
    if (model == PrinterModel::postScript) return resolutionMode == landGR ? "LandGR" : "";
    switch (resolutionMode) {
    case landLo: return "LandLo";
    case landMed: return "LandMed";
    case landHi: return "LandHi";
    default: return "";
    }
}

std::optional<PageFormat> pageFormat(PrinterModel model, int resolutionMode, Paper paper)
{
    switch (model) {
    case PrinterModel::epsonFx:
        if (auto m = fxMode(resolutionMode))
            return PageFormat{m->xdpi, fxDensityDpi(m->head.density), dotMatrixLength(paper), carriageMils};
        return std::nullopt;
    case PrinterModel::epsonLq:
        if (auto m = lqMode(resolutionMode))
            return PageFormat{m->xdpi, lqDensityDpi(m->head.density), dotMatrixLength(paper), carriageMils};
        return std::nullopt;
    case PrinterModel::laserJet:
        if (int dpi = laserJetDpi(resolutionMode))
            return paper == Paper::a4 ? PageFormat{dpi, dpi, 11200, 7800} : PageFormat{dpi, dpi, 10400, 8000};
        return std::nullopt;
    case PrinterModel::postScript:
        if (resolutionMode != landGR) return std::nullopt;
        return paper == Paper::a4 ? PageFormat{300, 300, 11000, 7800} : PageFormat{300, 300, 10500, 8000};
    }
    return std::nullopt;
}

std::unique_ptr<PageWriter> makePageWriter(PrinterModel model, int resolutionMode, Paper paper, std::string prologue)
{
    switch (model) {
    case PrinterModel::epsonFx:
        if (auto m = fxMode(resolutionMode)) return std::make_unique<EscpBitImageWriter>(m->head);
        break;
    case PrinterModel::epsonLq:
        if (auto m = lqMode(resolutionMode)) return std::make_unique<EscpBitImageWriter>(m->head);
        break;
    case PrinterModel::laserJet: return std::make_unique<PclRasterWriter>(paper, laserJetTopMargin300);
    case PrinterModel::postScript: return std::make_unique<PostScriptWriter>(paper, std::move(prologue));
    }
    return nullptr;
}

} // namespace printer
