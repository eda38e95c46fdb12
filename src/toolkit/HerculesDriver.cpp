// The raster driver of the Hercules two-colour screen (720 x 348).
#include "toolkit/RasterDriver.h"
#include "toolkit/RasterDrivers.h"

namespace toolkit {

namespace {
struct HerculesLayout {
    static constexpr int planes = 1;
    static constexpr bool monochrome = true;
    static constexpr int bytesPerRow = 90;
    static int rowOffset(int y) { return 8192 * (y % 4) + 90 * (y / 4); }
};
} // namespace

void fillHerculesOps(RasterOps& ops)
{
    RasterDriver<HerculesLayout>::fill(ops);
}

} // namespace toolkit
