#pragma once
// Icons: small pixel maps drawn with rasterOps.drawLine and putPixel in the raster function.
// An icon is one block of bytes: a 16-bit little-endian length L, then L bytes of entries:
//   byte 1  bits 0-6 x (1 = the icon's left column), bit 7: the entry is a horizontal run
//   byte 2  bits 0-6 y (1 = the icon's top row), bit 7: a colour byte follows
//   colour  (if flagged) the colour of this and the following entries; 0: the caller's default
//   end x   (runs only) the run's last column
#include <cstdint>

namespace toolkit {

struct IconSize {
    int width = 0;
    int height = 0;
    bool operator==(const IconSize&) const = default;
};

// Draws the icon with its top-left pixel at (x, y).
void drawIcon(int x, int y, const uint8_t* icon, int defaultColour);
// The largest x (run ends included) and the largest y of the entries.
IconSize iconSize(const uint8_t* icon);

} // namespace toolkit
