/*
 * Assembles a single-page DSC document around the prologue: header comments sized for a portrait
 * sheet, the prologue, then gdbegin, gdsheet and gdpage with the sheet, margin and raster numbers.
 * Every row's PackBits data follows, ASCII85-encoded as one stream, and then the trailer.
 */
#include "platform/printer/PostScriptWriter.h"

#include "platform/printer/Ascii85.h"
#include "platform/printer/PackBits.h"

namespace printer {

std::string PostScriptWriter::writePage(const PageRaster& page, const PageFormat& format) const
{
    // Portrait sheet in points; the landscape page is drawn rotated onto it.
    const int sheetWidth = paper_ == Paper::a4 ? 595 : 612;
    const int sheetHeight = paper_ == Paper::a4 ? 842 : 792;
    const std::string bbox = "0 0 " + std::to_string(sheetWidth) + " " + std::to_string(sheetHeight);

    std::string out;
    out += "%!PS-Adobe-3.0\n";
    out += "%%BoundingBox: " + bbox + "\n";
    out += "%%Orientation: Landscape\n";
    out += "%%Pages: 1\n";
    out += "%%LanguageLevel: 2\n";
    out += "%%EndComments\n";
    out += "%%BeginProlog\n";
    out += prologue_;
    // A newline is added when the prologue lacks one, so %%EndProlog starts its own line; an empty
    // prologue adds nothing.
    if (!prologue_.empty() && prologue_.back() != '\n') out.push_back('\n');
    out += "%%EndProlog\n";
    out += "%%Page: 1 1\n";
    out += "gdbegin\n";
    out += std::to_string(sheetWidth) + " " + std::to_string(sheetHeight) + " " + std::to_string(marginMils) + " gdsheet\n";
    out += std::to_string(page.width()) + " " + std::to_string(page.height()) + " " + std::to_string(format.xdpi) + " " +
           std::to_string(format.ydpi) + " gdpage\n";

    std::string packed;
    // Unlike the PCL writer, every row is packed at its full rowBytes with no trimming, blank rows
    // included.
    for (int y = 0; y < page.height(); ++y) appendPackBits(packed, page.row(y), static_cast<size_t>(page.rowBytes()));
    packed.push_back(static_cast<char>(128));  // end of the run-length data
    appendAscii85(out, reinterpret_cast<const uint8_t*>(packed.data()), packed.size());

    out += "gdend\n";
    out += "showpage\n";
    out += "%%Trailer\n";
    out += "%%EOF\n";
    return out;
}

} // namespace printer
