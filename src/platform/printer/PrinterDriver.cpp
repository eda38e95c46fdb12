/*
 * Opens a printer page device for one model. It splits the mode word into resolution and port,
 * checks it against the page format, and takes the work file name from the parameter record. It
 * then loads the PostScript prologue when needed, creates the work file and builds the PageDevice.
 * A missing prologue or a work file that cannot be made still yields a device, with the reason in
 * the extension status; only an invalid mode or lack of memory gives null.
 */
#include "platform/printer/PrinterDriver.h"

#include "platform/graphics/Graphics.h"
#include "platform/printer/ExtensionState.h"
#include "platform/printer/PageDevice.h"
#include "platform/printer/ParameterRecord.h"
#include "platform/printer/PortCode.h"
#include "platform/printer/PrinterStatus.h"
#include "platform/printer/Prologue.h"
#include "platform/printer/WorkFile.h"

#include <new>

namespace printer {

namespace {

// Error codes of the graphics library that open() reports.
constexpr int errorNotEnoughMemory = gfx::errorNoLoadMemory;
constexpr int errorInvalidMode = gfx::errorInvalidMode;

} // namespace

const char* PrinterDriver::modeName(int mode) const
{
    return printer::modeName(model_, mode & resolutionMask);
}

void PrinterDriver::defaultPalette(int mode, int (&entries)[16]) const
{
    (void)mode;
    // Entry 0 is paper and every other entry is 1, whatever the mode.
    for (int i = 0; i < 16; ++i) entries[i] = i == 0 ? 0 : 1;
}

std::unique_ptr<gfx::Device> PrinterDriver::open(int mode, const void* extra, int& errorCode)
{
    const int resolution = mode & resolutionMask;
    const int port = mode & portMask;
    const Paper paper = paperFromEnvironment();
    const auto format = pageFormat(model_, resolution, paper);
    // For the dot-matrix and LaserJet drivers, 0x25 (LPT2 with landHi) is accepted, while 0x26 is
    // refused because resolution mode 6 does not exist.
    if (mode < 0 || mode > maxMode() || !format) {
        errorCode = errorInvalidMode;
        return nullptr;
    }

    ExtensionState& state = extensionState();
    state.status = statusOk;

    const ParameterRecord record = ParameterRecord::read(extra);
    const char* named = textAtFarPointer(record.workFileName);
    const std::string workFile = named ? named : defaultWorkFileName;

    std::string prologue;
    if (model_ == PrinterModel::postScript) {
        if (auto text = readPrologue(prologueFolders()))
            prologue = std::move(*text);
        else
            state.status = failureStatus(Failure::noPrologue);
    }

    // The work file must be made before anything is drawn for it.
    FileDescriptor work;
    // A missing prologue skips this step, so no work file is created for that device.
    if (state.status == statusOk) {
        work = createWorkFile(workFile);
        if (!work.valid()) state.status = failureStatus(Failure::openWorkFile);
    }

    try {
        // The status is taken before the device is built and stored back afterwards, so whatever
        // the constructor leaves in the shared status is overwritten.
        const int16_t status = state.status;
        auto device = std::make_unique<PageDevice>(*format, makePageWriter(model_, resolution, paper, std::move(prologue)),
                                                   port, std::move(work));
        if (status == failureStatus(Failure::noPrologue)) device->refusePrinting(status);
        state.status = status;
        return device;
    } catch (const std::bad_alloc&) {
        state.status = failureStatus(Failure::noMemory);
        errorCode = errorNotEnoughMemory;
        return nullptr;
    }
}

} // namespace printer
