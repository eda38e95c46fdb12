#pragma once
// The three raster drivers: each fills the RasterOps table with its routines.
#include "toolkit/RasterOps.h"

#include <cstdint>

namespace toolkit {

// 16-colour EGA and VGA: four bit planes, 80 bytes a row, pixel (x, y) at byte y * 80 + x / 8.
void fillPlanarOps(RasterOps& ops);
// Hercules: one plane in four banks of 8192 bytes, 90 bytes a row.
void fillHerculesOps(RasterOps& ops);
// CGA 640 x 200: one plane in two banks of 8192 bytes, 80 bytes a row.
void fillCgaOps(RasterOps& ops);

// Points the drivers at the screen memory: `count` planes (4 or 1) of a width x height screen.
void attachScreen(uint8_t* const* planes, int count, int width, int height);

} // namespace toolkit
