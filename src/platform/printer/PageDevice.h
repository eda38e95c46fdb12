#pragma once
// The printer page as a graphics device: a one-bit raster that the graphics library draws on
// (colour 0 is paper, every other colour ink; exclusive-or flips ink), and cleardevice prints it.
#include "platform/graphics/Device.h"
#include "platform/printer/FileDescriptor.h"
#include "platform/printer/PageFormat.h"
#include "platform/printer/PageRaster.h"
#include "platform/printer/PageWriter.h"

#include <cstdint>
#include <memory>

namespace printer {

class PageDevice final : public gfx::Device {
public:
    // `portCode` is one of the port codes of PortCode.h; `workFile` the open work file that the
    // page is spooled through (not valid when it could not be made: printing then reports that).
    PageDevice(const PageFormat& format, std::unique_ptr<PageWriter> writer, int portCode, FileDescriptor workFile);
    ~PageDevice() override;

    int width() const override { return raster_.width(); }
    int height() const override { return raster_.height(); }
    void setPixel(int x, int y, int colour, gfx::WriteMode mode) override;
    int getPixel(int x, int y) const override { return raster_.dot(x, y) ? 1 : 0; }
    void fillSpan(int x1, int x2, int y, int colour, gfx::WriteMode mode) override;
    void fillColumn(int x, int y1, int y2, int colour, gfx::WriteMode mode) override;
    int colours() const override { return 2; }
    // A dot is 1/xdpi inch wide and 1/ydpi inch high, so discs come out round on paper.
    void aspectRatio(int& xasp, int& yasp) const override;
    gfx::DotRows dotRows() override { return {raster_.bits(), raster_.stride()}; }

    // Prints the page: the print job goes to the work file and, unless the port is the file
    // port, from there to the port; the extension's status tells how it went (memory that runs
    // out while the job is made is its "insufficient memory" status). The page is blank afterwards.
    void clear() override;

    // Set-up failed in a way that leaves nothing to print (no PostScript prologue): every later
    // print reports `status` and sends nothing.
    void refusePrinting(int16_t status) { refusal_ = status; }

    const PageRaster& raster() const { return raster_; }
    const PageFormat& format() const { return format_; }

private:
    PageFormat format_;
    PageRaster raster_;
    std::unique_ptr<PageWriter> writer_;
    int portCode_;
    FileDescriptor workFile_;
    int16_t refusal_ = 0;
};

} // namespace printer
