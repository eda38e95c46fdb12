/*
 * Gives each of the four drivers one function-local static instance, built on first use. Also
 * exposes status, resolution and shutdown over the single shared extension state.
 */
#include "platform/printer/PrinterExtension.h"

#include "platform/printer/ExtensionState.h"
#include "platform/printer/PrinterDriver.h"
#include "platform/printer/PrinterStatus.h"

namespace printer {

gfx::DriverImage& fxDriverImage()
{
    static PrinterDriver driver("$FX", PrinterModel::epsonFx);
    return driver;
}

gfx::DriverImage& lqDriverImage()
{
    static PrinterDriver driver("$LQ", PrinterModel::epsonLq);
    return driver;
}

gfx::DriverImage& ljDriverImage()
{
    static PrinterDriver driver("$LJ", PrinterModel::laserJet);
    return driver;
}

gfx::DriverImage& psDriverImage()
{
    static PrinterDriver driver("$PS", PrinterModel::postScript);
    return driver;
}

int16_t printerStatus()
{
    return extensionState().status;
}

std::string printerStatusMessage(int status)
{
    return statusMessage(status);
}

PrinterResolution printerResolution()
{
    const ExtensionState& state = extensionState();
    const PageFormat& f = state.format;
    if (f.widthMils == 0 || f.heightMils == 0) return {};
    // Integer division truncates: 3001 dots over 10400 mils gives 288, while 3120 dots gives
    // exactly 300.
    return {f.widthDots() * 1000 / f.widthMils, f.heightDots() * 1000 / f.heightMils};
}

void shutdownPrinter()
{
    ExtensionState& state = extensionState();
    state.status = statusOk;
    // Clearing the texts voids every far pointer handed out, so records built before shutdown no
    // longer name their work file.
    state.format = PageFormat{};
    state.farTexts.clear();
}

} // namespace printer
