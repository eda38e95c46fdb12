#include "plot/PdfOutput.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>

namespace {

constexpr double marginPoints = 18.0;  // a quarter of an inch, as on the printed page

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

struct PdfPage::Cairo {
    std::string file;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    double sheetHeight = 0;   // points
    double originY = 0;       // the page area's bottom edge, in points from the sheet's top
    double pendingWidth = -1; // the line width of the strokes gathered in the path, -1 for none

    // Strokes of one width that follow each other (the segments of a text) are stroked as one
    // path: the same black figure in far fewer drawing operations.
    void flush()
    {
        if (pendingWidth < 0) return;
        cairo_stroke(cr);
        pendingWidth = -1;
    }

    ~Cairo()
    {
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
    }
    // Board inches to sheet points (cairo's y runs down).
    double px(double x) const { return marginPoints + x * 72.0; }
    double py(double y) const { return originY - y * 72.0; }
};

PdfPage::PdfPage(printer::Paper paper) : m_cairo(std::make_unique<Cairo>())
{
    // The sheet and the page area of the PostScript printer's page on the same paper.
    const bool a4 = paper == printer::Paper::a4;
    const double sheetWidth = a4 ? 842 : 792, sheetHeight = a4 ? 595 : 612;
    const double areaWidth = (a4 ? 11.0 : 10.5) * 72.0, areaHeight = (a4 ? 7.8 : 8.0) * 72.0;
    Cairo& c = *m_cairo;
    c.sheetHeight = sheetHeight;
    c.originY = marginPoints + areaHeight;
    c.surface = cairo_pdf_surface_create_for_stream(appendToString, &c.file, sheetWidth, sheetHeight);
    cairo_pdf_surface_set_metadata(c.surface, CAIRO_PDF_METADATA_CREATOR, "Plotwell");
    c.cr = cairo_create(c.surface);
    cairo_rectangle(c.cr, marginPoints, marginPoints, areaWidth, areaHeight);
    cairo_clip(c.cr);
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(c.cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(c.cr, 0, 0, 0);
}

PdfPage::~PdfPage() = default;

void PdfPage::stroke(InchPoint from, InchPoint to, double width)
{
    Cairo& c = *m_cairo;
    const double points = width > 0 ? std::max(width * 72.0, thinLinePoints) : thinLinePoints;
    if (points != c.pendingWidth) {
        c.flush();
        cairo_set_line_width(c.cr, points);
        c.pendingWidth = points;
    }
    cairo_move_to(c.cr, c.px(from.x), c.py(from.y));
    cairo_line_to(c.cr, c.px(to.x), c.py(to.y));
}

void PdfPage::disc(InchPoint centre, double diameter, bool hole)
{
    Cairo& c = *m_cairo;
    c.flush();
    if (hole) cairo_set_source_rgb(c.cr, 1, 1, 1);
    cairo_new_sub_path(c.cr);
    cairo_arc(c.cr, c.px(centre.x), c.py(centre.y), diameter * 36.0, 0, 2 * 3.14159265358979323846);
    cairo_fill(c.cr);
    if (hole) cairo_set_source_rgb(c.cr, 0, 0, 0);
}

void PdfPage::circle(InchPoint centre, double radius)
{
    Cairo& c = *m_cairo;
    c.flush();
    cairo_set_line_width(c.cr, thinLinePoints);
    cairo_new_sub_path(c.cr);
    cairo_arc(c.cr, c.px(centre.x), c.py(centre.y), radius * 72.0, 0, 2 * 3.14159265358979323846);
    cairo_stroke(c.cr);
}

std::string PdfPage::finish()
{
    Cairo& c = *m_cairo;
    c.flush();
    cairo_show_page(c.cr);
    cairo_destroy(c.cr);
    c.cr = nullptr;
    cairo_surface_finish(c.surface);
    const bool ok = cairo_surface_status(c.surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(c.surface);
    c.surface = nullptr;
    return ok ? std::move(c.file) : std::string();
}
