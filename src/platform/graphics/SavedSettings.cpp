#include "platform/graphics/SavedSettings.h"

#include "platform/graphics/GraphState.h"

#include <algorithm>

namespace gfx {

struct SavedSettings::Values {
    ViewSettings viewport;
    int colour;
    WriteMode writeMode;
    int lineStyle;
    uint16_t linePattern;
    int thickness, fillStyle, fillColour;
    uint8_t userFill[8];
    int justifyH, justifyV, cpX, cpY;
};

SavedSettings::SavedSettings() : values_(std::make_unique<Values>())
{
    const detail::GraphState& s = detail::state();
    Values& v = *values_;
    v.viewport = s.viewport;
    v.colour = s.colour;
    v.writeMode = s.writeMode;
    v.lineStyle = s.lineStyle;
    v.linePattern = s.linePattern;
    v.thickness = s.thickness;
    v.fillStyle = s.fillStyle;
    v.fillColour = s.fillColour;
    std::copy(std::begin(s.userFill), std::end(s.userFill), v.userFill);
    v.justifyH = s.justifyH;
    v.justifyV = s.justifyV;
    v.cpX = s.cpX;
    v.cpY = s.cpY;
}

SavedSettings::~SavedSettings()
{
    detail::GraphState& s = detail::state();
    const Values& v = *values_;
    s.viewport = v.viewport;
    s.colour = v.colour;
    s.writeMode = v.writeMode;
    s.lineStyle = v.lineStyle;
    s.linePattern = v.linePattern;
    s.thickness = v.thickness;
    s.fillStyle = v.fillStyle;
    s.fillColour = v.fillColour;
    std::copy(std::begin(v.userFill), std::end(v.userFill), s.userFill);
    s.justifyH = v.justifyH;
    s.justifyV = v.justifyV;
    s.cpX = v.cpX;
    s.cpY = v.cpY;
}

} // namespace gfx
