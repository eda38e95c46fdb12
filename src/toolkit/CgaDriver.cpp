// The raster driver of the CGA two-colour screen (640 x 200).
#include "toolkit/RasterDriver.h"
#include "toolkit/RasterDrivers.h"

namespace toolkit {

namespace {
struct CgaLayout {
    static constexpr int planes = 1;
    static constexpr bool monochrome = true;
    static constexpr int bytesPerRow = 80;
    static int rowOffset(int y) { return 8192 * (y % 2) + 80 * (y / 2); }
};
} // namespace

void fillCgaOps(RasterOps& ops)
{
    RasterDriver<CgaLayout>::fill(ops);
}

} // namespace toolkit
