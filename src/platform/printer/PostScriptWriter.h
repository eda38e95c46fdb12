#pragma once
// A one-page PostScript document (DSC 3.0, language level 2): the prologue from "gdhead.ps",
// then the page as one image mask, coded with the RunLength and ASCII85 filters.
#include "platform/printer/PageWriter.h"

#include <string>

namespace printer {

class PostScriptWriter final : public PageWriter {
public:
    // The page's top-left corner sits `marginMils` in from the left and top edges of the
    // landscape sheet.
    static constexpr int marginMils = 250;

    PostScriptWriter(Paper paper, std::string prologue) : paper_(paper), prologue_(std::move(prologue)) {}
    std::string writePage(const PageRaster& page, const PageFormat& format) const override;

private:
    Paper paper_;
    std::string prologue_;
};

} // namespace printer
