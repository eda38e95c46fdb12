#pragma once
// The colours of the views on the screen. On the 16-colour screens a palette index is drawn as it
// is. The two-colour screens (Hercules, CGA) light a pixel for every odd index, which would show
// the background (1), the current view's frame (15) and the items of layers 0, 1, 3, 5 and 7
// alike; there the views draw their background dark and everything else lit instead, so that
// every layer, the frame and the grid show on the board.
#include <cstdint>

namespace views {

int viewColour(int colour);

} // namespace views
