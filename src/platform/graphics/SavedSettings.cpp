/*
 * Saves the library's drawing settings when constructed and writes them back when destroyed. The
 * constructor copies the shared state into a heap Values record, and the destructor copies that
 * record back over the shared state, so every change made in between to these fields is undone.
 * copySettings serves both directions because the record and the state use the same member names.
 */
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

// The drawing settings a saved copy holds, copied in either direction.
template <class To, class From>
void copySettings(To& to, const From& from)
{
    to.viewport = from.viewport;
    to.colour = from.colour;
    to.writeMode = from.writeMode;
    to.lineStyle = from.lineStyle;
    to.linePattern = from.linePattern;
    to.thickness = from.thickness;
    to.fillStyle = from.fillStyle;
    to.fillColour = from.fillColour;
    // Arrays cannot be assigned, so the eight fill pattern rows are copied element by element.
    std::copy(std::begin(from.userFill), std::end(from.userFill), to.userFill);
    to.justifyH = from.justifyH;
    to.justifyV = from.justifyV;
    to.cpX = from.cpX;
    to.cpY = from.cpY;
}

SavedSettings::SavedSettings() : values_(std::make_unique<Values>())
{
    copySettings(*values_, detail::state());
}

SavedSettings::~SavedSettings()
{
    copySettings(detail::state(), *values_);
}

} // namespace gfx
