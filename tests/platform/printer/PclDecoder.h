#pragma once
// A model of a PCL 5 printer's raster graphics, written from the PCL technical reference: it
// parses escape sequences (parameterised, with combined lower-case parameters), keeps the page
// settings and rebuilds the raster rows from the transfer-raster commands.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace printer::test {

struct PclPage {
    int resolution = 75;      // ESC *t#R
    int paperSize = -1;       // ESC &l#A
    int orientation = 0;      // ESC &l#O
    int presentation = -1;    // ESC *r#F
    int cursorY = 0;          // ESC *p#Y, 1/300 inch
    int resets = 0;           // ESC E
    int formFeeds = 0;
    bool rasterStarted = false;
    bool rasterEnded = false;
    std::map<int, std::vector<uint8_t>> rows;  // raster row (from the start of raster) to its bytes
    std::string error;
};

PclPage decodePcl(const std::string& data);

} // namespace printer::test
