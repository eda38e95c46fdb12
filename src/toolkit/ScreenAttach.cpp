// Where the raster drivers find the screen memory and how large the screen is.
#include "toolkit/Globals.h"
#include "toolkit/RasterDrivers.h"

namespace toolkit {

void attachScreen(uint8_t* const* planes, int count, int width, int height)
{
    rasterState.planes = {};
    for (int k = 0; k < count && k < 4; ++k) rasterState.planes[k] = planes[k];
    rasterState.planeCount = int16_t(count);
    rasterState.screenWidth = int16_t(width);
    rasterState.screenHeight = int16_t(height);
    pointerSave.drawn = false;
}

} // namespace toolkit
