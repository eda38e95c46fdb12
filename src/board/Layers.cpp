/*
 * Gives each layer its palette index, stray layers strayLayerColour, and tests layers against the
 * visible mask.
 */
#include "board/Layers.h"

#include <cstddef>

namespace board {

int16_t colourOfLayer(int layer)
{
    if (layer < 0 || layer >= layerCount) return strayLayerColour;
    return layerColour[static_cast<std::size_t>(layer)];
}

bool layerVisible(int layer)
{
    return layerInMask(visibleLayers, layer);
}

} // namespace board
