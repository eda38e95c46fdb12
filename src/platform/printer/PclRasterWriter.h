#pragma once
// HP PCL 5 raster graphics for the LaserJet: a landscape page, one raster row per page row,
// rows compressed with PackBits (compression mode 2), blank rows skipped with ESC *b#Y.
#include "platform/printer/PageWriter.h"

namespace printer {

class PclRasterWriter final : public PageWriter {
public:
    // `topMarginDots300`: the raster starts this many 1/300-inch units below the logical page's
    // top edge, clear of the unprintable border.
    PclRasterWriter(Paper paper, int topMarginDots300) : paper_(paper), top_(topMarginDots300) {}
    std::string writePage(const PageRaster& page, const PageFormat& format) const override;

private:
    Paper paper_;
    int top_;
};

} // namespace printer
