/*
 * Builds the whole-screen rectangle from the graphics library's largest pixel coordinates.
 */
#include "toolkit/ScreenRect.h"

#include "platform/graphics/Graphics.h"

namespace toolkit {

ScreenRect wholeScreen() { return {0, 0, gfx::getmaxx(), gfx::getmaxy()}; }

} // namespace toolkit
