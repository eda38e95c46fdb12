#pragma once
// Epson ESC/P bit-image graphics for the 9-pin FX and the 24-pin LQ printers.
//
// The landscape page lies on the paper with its left edge first through the printer: page x runs
// along the paper feed and page y across the carriage, the page's bottom row at the carriage's
// left. The print head covers a band of page columns (one per pin) in each pass; bands advance
// with ESC J. Vertical densities finer than the pin pitch are printed in several passes per
// band, each one dot lower; densities "without adjacent dots" print each pass twice, first the
// even and then the odd carriage columns.
#include "platform/printer/PageWriter.h"

namespace printer {

struct EscpHead {
    int bytesPerColumn;   // 1 for a 9-pin head (8 pins used), 3 for a 24-pin head
    int density;          // the m of ESC * m: the carriage's dots per inch
    int feedUnits;        // ESC J steps per inch: 216 (FX) or 180 (LQ)
    int passes;           // passes per band: page dots per pin pitch along the feed
    bool noAdjacentDots;  // the density drops the second of two adjacent dots
};

class EscpBitImageWriter final : public PageWriter {
public:
    explicit EscpBitImageWriter(const EscpHead& head) : head_(head) {}
    std::string writePage(const PageRaster& page, const PageFormat& format) const override;

private:
    EscpHead head_;
};

} // namespace printer
