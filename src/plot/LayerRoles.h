#pragma once
// What the board's layers are to a board house, as "-F" names them: a comma-separated list of
// "N:ROLE" (N a layer 0 to 7, ROLE one of top, bottom, inner, silktop, silkbottom, outline),
// optionally ending with "mask:N", the solder mask's margin around every pad in board units.
#include <optional>
#include <string>
#include <vector>

namespace plot {

enum class LayerRole { top, bottom, inner, silkTop, silkBottom, outline };

struct RoledLayer {
    int layer;
    LayerRole role;
    int copperNumber = 0;  // copper layers: 1 for top, 2, 3, ... for inner in the order given, the last for bottom
};

// The solder mask's margin around every pad when "-F" names none, in board units.
inline constexpr int defaultMaskMargin = 4;

struct LayerRoles {
    std::vector<RoledLayer> layers;  // in the order given
    int maskMargin = defaultMaskMargin;

    int copperLayerCount() const;
    bool hasRole(LayerRole role) const;
    bool isCopper(int layer) const;  // whether the layer is top, bottom or inner copper
    std::vector<int> layersOf(LayerRole role) const;
};

// Reads the text of "-F". A layer named twice, an unknown role, a second top, bottom or outline,
// inner without both top and bottom, or text that is no such list gives no roles and `error`
// says why (one sentence, no line end).
std::optional<LayerRoles> readLayerRoles(const std::string& text, std::string& error);

} // namespace plot
