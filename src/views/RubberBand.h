#pragma once
// The rubber band of LINE, TRACE and the block commands: a figure in exclusive-or from a fixed
// corner to the pointer's snapped point in the current view, redrawn as the pointer moves.
#include "board/BoardPoint.h"

#include <cstdint>

namespace views {

enum class BandShape {
    line,       // a line from the corner to the pointer
    rectangle,  // the outline of the rectangle with the corner and the pointer at opposite corners
};

// Follows the pointer until a button goes down and returns the button word; `end` is the point
// where it went down. The band is drawn only once the pointer has left `anchor` and is off the
// screen again when this returns, so the view is as it was whatever the user did.
uint16_t followBand(BandShape shape, board::BoardPoint anchor, board::BoardPoint& end);

} // namespace views
