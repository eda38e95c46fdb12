#pragma once
// The layer model: eight layers, the layer given to new items, the visible-layer mask and the
// fixed palette index of each layer.
#include <array>
#include <cstdint>

namespace board {

inline constexpr int layerCount = 8;
inline constexpr std::array<int16_t, layerCount> layerColour{3, 5, 6, 9, 10, 11, 12, 13};

// A layer number outside 0 to 7 (a board file may hold any LEVEL value) is kept as read; such an
// item draws in this palette index, which no layer uses.
inline constexpr int16_t strayLayerColour = 7;

extern int16_t currentLayer;    // starts at 3
extern uint16_t visibleLayers;  // starts at 0xFFFF; bit n set: layer n is visible

int16_t colourOfLayer(int layer);

// True when bit `layer` of the mask is set; layers outside 0 to 15 are never in a mask.
inline bool layerInMask(uint16_t mask, int layer)
{
    return layer >= 0 && layer <= 15 && (mask & (1u << layer)) != 0;
}

// True when the layer is in visibleLayers.
bool layerVisible(int layer);

} // namespace board
