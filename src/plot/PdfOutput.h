#pragma once
// A one-page vector PDF of the plot, its drawing operators written directly and compressed with
// codes for their bytes: a landscape sheet of the chosen paper
// with the figures at exact scale (a board unit is 0.072 point at scale 1) where the printed
// page puts them: the origin at the bottom-left corner of the page area, which lies a quarter of
// an inch in from the sheet's left and top edges, and nothing outside that area and the printed
// page's edge dots. Figures are black on white, pin holes white, in the order of the printed page.
#include "platform/printer/PageFormat.h"
#include "plot/VectorPlot.h"

#include <memory>
#include <string>

namespace plot {

class PdfPage final : public VectorSink {
public:
    explicit PdfPage(printer::Paper paper);
    ~PdfPage() override;
    PdfPage(const PdfPage&) = delete;
    PdfPage& operator=(const PdfPage&) = delete;

    void stroke(InchPoint from, InchPoint to, double width) override;
    void disc(InchPoint centre, double diameter, bool hole) override;
    void circle(InchPoint centre, double radius) override;

    // Ends the page and the document; the whole PDF file.
    std::string finish();

    // A thin line: one dot of the 300-dpi printed page.
    static constexpr double thinLinePoints = 72.0 / 300.0;

private:
    struct Content;
    std::unique_ptr<Content> content_;
};

} // namespace plot
