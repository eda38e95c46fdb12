/*
 * A pen in the given colour, copy write mode and solid lines.
 */
#include "views/Pen.h"

namespace views {

Pen::Pen(int colour) : writeMode(0), colour(static_cast<int16_t>(colour)), lineStyle(0) {}

} // namespace views
