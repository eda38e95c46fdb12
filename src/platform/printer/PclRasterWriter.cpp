/*
 * Builds a PCL raster job for one page: a reset and page set-up, then each row trimmed of trailing
 * zero bytes and PackBits-compressed, with each run of blank rows replaced by one vertical skip,
 * then end of raster, a form feed and a closing reset.
 */
#include "platform/printer/PclRasterWriter.h"

#include "platform/printer/PackBits.h"

namespace printer {

namespace {

// "ESC <body>", with the escape character in front.
std::string command(const std::string& body)
{
    return std::string(1, '\x1B') + body;
}

} // namespace

std::string PclRasterWriter::writePage(const PageRaster& page, const PageFormat& format) const
{
    std::string out;
    out += command("E");
    out += command(paper_ == Paper::a4 ? "&l26A" : "&l2A");
    out += command("&l1O");
    out += command("&l0E");
    out += command("*t" + std::to_string(format.xdpi) + "R");
    out += command("*r0F");
    out += command("*p0x" + std::to_string(top_) + "Y");
    out += command("*r1A");
    out += command("*b2M");

    std::string packed;
    int blankRows = 0;
    for (int y = 0; y < page.height(); ++y) {
        const uint8_t* row = page.row(y);
        int used = page.rowBytes();
        while (used > 0 && row[used - 1] == 0) --used;
        if (used == 0) {
            ++blankRows;
            continue;
        }
        // Pending blank rows are flushed before the next printed row, so blank rows at the page's
        // end are never sent.
        if (blankRows > 0) {
            out += command("*b" + std::to_string(blankRows) + "Y");
            blankRows = 0;
        }
        packed.clear();
        appendPackBits(packed, row, static_cast<size_t>(used));
        out += command("*b" + std::to_string(packed.size()) + "W");
        out += packed;
    }
    out += command("*rC");
    out.push_back('\f');
    out += command("E");
    return out;
}

} // namespace printer
