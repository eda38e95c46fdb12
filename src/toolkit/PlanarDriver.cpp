// The raster driver of the 16-colour EGA and VGA screens.
#include "toolkit/RasterDriver.h"
#include "toolkit/RasterDrivers.h"

namespace toolkit {

namespace {
struct PlanarLayout {
    static constexpr int planes = 4;
    static constexpr bool monochrome = false;
    static constexpr int bytesPerRow = 80;
    static int rowOffset(int y) { return y * 80; }
};
} // namespace

void fillPlanarOps(RasterOps& ops)
{
    RasterDriver<PlanarLayout>::fill(ops);
}

} // namespace toolkit
