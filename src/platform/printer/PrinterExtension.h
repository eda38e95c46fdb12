#pragma once
// The printer extension of the graphics library: four printer drivers that open a landscape page
// as the graphics device, and the extension's own operations.
//
// Use, in order:
//   1. installuserdriver("$LQ", nullptr) and registerfarbgidriver(printer::lqDriverImage())
//      (or fx/lj/ps), then graphresult().
//   2. initgraph(&driver, &mode, "", record.bytes().data()), where mode is the resolution mode
//      (printer::landLo, landMed, landHi; landGR for PostScript) OR the port code
//      (printer::portLpt1 ... portFile) and `record` a printer::ParameterRecord. graphresult()
//      reports a mode the driver lacks.
//   3. printer::printerStatus(): negative when the extension could not be set up (work file,
//      PostScript prologue "gdhead.ps", memory); printer::printerStatusMessage(status) says why.
//   4. getmaxx(), getmaxy() and printer::printerResolution() describe the page.
//   5. Draw; colour 0 is paper, every other colour prints.
//   6. cleardevice() prints the page: it goes to the work file ("GRAFDRIV.GRF" in the current
//      directory unless the record names another) and, unless the port is the file port, to the
//      port's host device (PLOTWELL_LPT1, PLOTWELL_LPT2, PLOTWELL_COM1, PLOTWELL_COM2). Then
//      printer::printerStatus() again.
//   7. closegraph(), then printer::shutdownPrinter().
#include "platform/graphics/Driver.h"
#include "platform/printer/ParameterRecord.h"
#include "platform/printer/PortCode.h"
#include "platform/printer/PrinterModel.h"

#include <cstdint>
#include <string>

namespace printer {

// The linked-in driver images "$FX", "$LQ", "$LJ" and "$PS".
gfx::DriverImage& fxDriverImage();
gfx::DriverImage& lqDriverImage();
gfx::DriverImage& ljDriverImage();
gfx::DriverImage& psDriverImage();

// The extension's status: 0, or negative after a failure of set-up or printing.
int16_t printerStatus();
// "No Error" for a status that is not negative, else the message of its failure.
std::string printerStatusMessage(int status);

struct PrinterResolution {
    int xdpi = 0;  // dots per inch across the page
    int ydpi = 0;  // dots per inch down the page
};
// The open page's resolution: (largest coordinate + 1) x 1000 / the page size in thousandths of
// an inch, for each axis. Zero before a page has been opened.
PrinterResolution printerResolution();

// Releases what the extension took at initialisation and resets its status. Called after
// closegraph.
void shutdownPrinter();

} // namespace printer
