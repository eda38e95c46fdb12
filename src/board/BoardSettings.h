#pragma once

namespace board {

// The settings that new items take and the layer state, defined in one place with their start
// values: the current layer and the visible layers (Layers.h), the default trace width
// (TraceItem.h), the default pin (PinItem.h), the text size and angle (TextItem.h).

// Puts every one of them back to its start value.
void resetBoardSettings();

} // namespace board
