#pragma once
// Graphics start-up: find the adapter, set its graphics mode through the graphics library and
// fill rasterOps with the matching raster driver.
namespace toolkit {

// Leaves the screen in one of the four modes with rasterOps filled, or ends the program: status
// 99 when there is no usable adapter, through fatalExit when the mode cannot be set.
void startGraphics();

} // namespace toolkit
