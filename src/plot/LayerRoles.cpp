/*
 * Reads the "-F" text into a LayerRoles and answers questions about it. readLayerRoles splits the
 * text at commas, checks each entry in turn and gives up at the first bad one with a message in
 * `error`; only after every entry passes does it number the copper layers. The queries each scan
 * `layers` from the start, so they see entries in the order given.
 */
#include "plot/LayerRoles.h"

#include <algorithm>
#include <sstream>

namespace plot {

namespace {

struct RoleName {
    const char* name;
    LayerRole role;
};
constexpr RoleName roleNames[] = {
    {"top", LayerRole::top},         {"bottom", LayerRole::bottom},         {"inner", LayerRole::inner},
    {"silktop", LayerRole::silkTop}, {"silkbottom", LayerRole::silkBottom}, {"outline", LayerRole::outline},
};

bool isCopperRole(LayerRole role) { return role == LayerRole::top || role == LayerRole::bottom || role == LayerRole::inner; }

// A whole decimal number of at most four digits, or nothing.
std::optional<int> smallNumber(const std::string& text)
{
    // At most four digits keeps std::stoi within int, so it cannot throw; leading zeros are
    // accepted, as "0004" gives 4.
    if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(text);
}

} // namespace

int LayerRoles::copperLayerCount() const
{
    // Counts entries, not distinct roles; when a bottom layer is present this equals its
    // copperNumber.
    return static_cast<int>(std::count_if(layers.begin(), layers.end(), [](const RoledLayer& l) { return isCopperRole(l.role); }));
}

bool LayerRoles::hasRole(LayerRole role) const
{
    return std::any_of(layers.begin(), layers.end(), [&](const RoledLayer& l) { return l.role == role; });
}

bool LayerRoles::isCopper(int layer) const
{
    return std::any_of(layers.begin(), layers.end(), [&](const RoledLayer& l) { return l.layer == layer && isCopperRole(l.role); });
}

std::vector<int> LayerRoles::layersOf(LayerRole role) const
{
    std::vector<int> found;
    for (const RoledLayer& l : layers)
        if (l.role == role) found.push_back(l.layer);
    return found;
}

std::optional<LayerRoles> readLayerRoles(const std::string& text, std::string& error)
{
    LayerRoles roles;
    std::vector<std::string> entries;
    std::stringstream in(text);
    for (std::string entry; std::getline(in, entry, ',');) entries.push_back(entry);
    // std::getline yields no field for empty text or after a final comma, so an empty entry is
    // added there; it then fails the layer check below, and "" or "1:top," is refused rather than
    // read as nothing.
    if (text.empty() || text.back() == ',') entries.push_back("");

    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& entry = entries[i];
        const size_t colon = entry.find(':');
        // With no colon, substr(0, npos) is the whole entry and `right` stays empty.
        const std::string left = entry.substr(0, colon);
        const std::string right = colon == std::string::npos ? "" : entry.substr(colon + 1);
        if (left == "mask") {
            const std::optional<int> margin = smallNumber(right);
            // A mask entry anywhere but last, or "mask" with no number or a non-digit one, is
            // refused.
            if (i + 1 != entries.size() || !margin) {
                error = "the mask margin \"" + entry + "\" must be a whole number of board units at the end of the list";
                return std::nullopt;
            }
            roles.maskMargin = *margin;
            continue;
        }
        // Only a single digit 0 to 7 names a layer, so "10:top" or "8:top" is refused here.
        if (colon == std::string::npos || left.size() != 1 || left[0] < '0' || left[0] > '7') {
            error = "\"" + entry + "\" is not a layer 0 to 7 and a role, as 1:top";
            return std::nullopt;
        }
        const int layer = left[0] - '0';
        const auto known = std::find_if(std::begin(roleNames), std::end(roleNames), [&](const RoleName& r) { return right == r.name; });
        if (known == std::end(roleNames)) {
            error = "unknown role \"" + right + "\" (top, bottom, inner, silktop, silkbottom or outline)";
            return std::nullopt;
        }
        // A repeated layer is reported before a repeated role, so "1:top,1:top" says the layer is
        // named twice.
        if (std::any_of(roles.layers.begin(), roles.layers.end(), [&](const RoledLayer& l) { return l.layer == layer; })) {
            error = "layer " + std::to_string(layer) + " is named twice";
            return std::nullopt;
        }
        const LayerRole role = known->role;
        // Only top, bottom and outline are limited to one layer; inner and the silk roles may
        // repeat.
        if ((role == LayerRole::top || role == LayerRole::bottom || role == LayerRole::outline) && roles.hasRole(role)) {
            error = "a second " + right + " layer (" + std::to_string(layer) + ")";
            return std::nullopt;
        }
        roles.layers.push_back({layer, role});
    }
    // Checked after all entries, so top and bottom may come after the inner layers in the list.
    if (roles.hasRole(LayerRole::inner) && !(roles.hasRole(LayerRole::top) && roles.hasRole(LayerRole::bottom))) {
        error = "inner layers need both a top and a bottom layer";
        return std::nullopt;
    }
    // Copper numbers: top first, inner layers in the order given, bottom last.
    int next = 1;
    // For "3:bottom,1:top,2:inner,4:inner", layer 1 gets 1, layer 2 gets 2, layer 4 gets 3 and
    // layer 3 gets 4; silk and outline layers keep 0.
    for (RoledLayer& l : roles.layers)
        if (l.role == LayerRole::top) l.copperNumber = next++;
    for (RoledLayer& l : roles.layers)
        if (l.role == LayerRole::inner) l.copperNumber = next++;
    for (RoledLayer& l : roles.layers)
        if (l.role == LayerRole::bottom) l.copperNumber = next++;
    return roles;
}

} // namespace plot
