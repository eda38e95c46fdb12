#include "platform/graphics/GraphState.h"

#include <algorithm>

namespace gfx::detail {
namespace {

// The predefined fill patterns, 8 rows each, bit 7 the left column.
constexpr uint8_t predefinedFills[12][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // empty: background
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // horizontal lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // light slashes
    {0x03, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0, 0x81},  // thick slashes
    {0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81},  // thick back slashes
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // light back slashes
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // hatch
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // cross hatch
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleaving
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // wide dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // close dots
};

} // namespace

constinit GraphState theState;

} // namespace gfx::detail

namespace gfx {

void resetGraphicsState() { detail::state() = detail::GraphState{}; }

} // namespace gfx

namespace gfx::detail {

bool ready()
{
    if (state().device) return true;
    state().lastError = errorNotInitialised;
    return false;
}

ClipRect clipRect()
{
    const GraphState& s = state();
    const int maxX = s.device->width() - 1, maxY = s.device->height() - 1;
    if (!s.viewport.clip) return {0, 0, maxX, maxY};
    return {std::max(s.viewport.left, 0), std::max(s.viewport.top, 0),
            std::min(s.viewport.right, maxX), std::min(s.viewport.bottom, maxY)};
}

const uint8_t* fillRows()
{
    const GraphState& s = state();
    if (s.fillStyle == userFill) return s.userFill;
    return predefinedFills[std::clamp(s.fillStyle, 0, 11)];
}

} // namespace gfx::detail
