/*
 * Forwards the graphics library's drawing to a one-bit raster. On clear, it turns the raster into
 * a print job through the writer and spools it. Construction and destruction mark the page open or
 * closed in the shared extension state, and construction also stores the page's format there.
 */
#include "platform/printer/PageDevice.h"

#include "platform/printer/ExtensionState.h"
#include "platform/printer/PageSpooler.h"
#include "platform/printer/PrinterStatus.h"

#include <new>

namespace printer {

PageDevice::PageDevice(const PageFormat& format, std::unique_ptr<PageWriter> writer, int portCode, FileDescriptor workFile)
    : format_(format), raster_(format.widthDots(), format.heightDots()), writer_(std::move(writer)),
      portCode_(portCode), workFile_(std::move(workFile))
{
    extensionState().pageOpen = true;
    extensionState().format = format;
}

PageDevice::~PageDevice()
{
    extensionState().pageOpen = false;
}

void PageDevice::setPixel(int x, int y, int colour, gfx::WriteMode mode)
{
    const bool ink = colour != 0;
    // Exclusive-or with the paper colour leaves the dot unchanged; with ink it flips the dot.
    if (mode == gfx::WriteMode::exclusiveOr) {
        if (ink) raster_.flipDot(x, y);
    } else {
        raster_.setDot(x, y, ink);
    }
}

void PageDevice::fillSpan(int x1, int x2, int y, int colour, gfx::WriteMode mode)
{
    const bool ink = colour != 0;
    if (mode == gfx::WriteMode::exclusiveOr) {
        if (ink) raster_.flipSpan(x1, x2, y);
    } else {
        raster_.fillSpan(x1, x2, y, ink);
    }
}

void PageDevice::fillColumn(int x, int y1, int y2, int colour, gfx::WriteMode mode)
{
    const bool ink = colour != 0;
    if (mode == gfx::WriteMode::exclusiveOr) {
        if (ink)
            for (int y = y1; y <= y2; ++y) raster_.flipDot(x, y);
    } else {
        for (int y = y1; y <= y2; ++y) raster_.setDot(x, y, ink);
    }
}

void PageDevice::aspectRatio(int& xasp, int& yasp) const
{
    // For 300 by 150 dpi, xasp = 10000 * 150 / 300 = 5000, so a dot counts half as wide as it is
    // high.
    xasp = static_cast<int>(10000L * format_.ydpi / format_.xdpi);
    yasp = 10000;
}

void PageDevice::clear()
{
    // A refused page is still blanked, so later drawing starts fresh.
    if (refusal_ != 0) {
        extensionState().status = refusal_;
        raster_.clear();
        return;
    }
    if (!workFile_.valid()) {
        extensionState().status = failureStatus(Failure::openWorkFile);
    } else {
        try {
            const std::string job = writer_->writePage(raster_, format_);
            extensionState().status = spoolPage(job, workFile_.get(), portCode_);
        } catch (const std::bad_alloc&) {
            extensionState().status = failureStatus(Failure::noMemory);
        }
    }
    // The page is blanked whether spooling succeeded or not.
    raster_.clear();
}

} // namespace printer
