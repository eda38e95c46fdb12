#pragma once
// A printer driver image: opens the page of one printer model in the mode that the mode word's
// low bits name, printing to the port that its bits 5 to 7 name.
#include "platform/graphics/Driver.h"
#include "platform/printer/PrinterModel.h"

namespace printer {

class PrinterDriver final : public gfx::DriverImage {
public:
    PrinterDriver(const char* name, PrinterModel model) : name_(name), model_(model) {}

    const char* name() const override { return name_; }
    // Mode words carry the port in bits 5 to 7, so every word up to the file port with the
    // highest resolution mode is in range; open() refuses the ones that name no mode.
    int maxMode() const override { return 0xE0 | landHi; }
    const char* modeName(int mode) const override;
    std::unique_ptr<gfx::Device> open(int mode, const void* extra, int& errorCode) override;
    void defaultPalette(int mode, int (&entries)[16]) const override;

private:
    const char* name_;
    PrinterModel model_;
};

} // namespace printer
