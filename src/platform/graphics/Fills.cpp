// bar: a filled rectangle without outline, and imagesize.
#include "platform/graphics/GraphState.h"
#include "platform/graphics/Painter.h"

#include <algorithm>
#include <cstdlib>

namespace gfx {

using detail::ready;
using detail::state;

// Only rows are limited to the clip rectangle here; the columns go to the painter's patternSpan as
// given.
void bar(int left, int top, int right, int bottom)
{
    if (!ready()) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    detail::Painter painter(*state().device, detail::clipRect());
    const int ox = detail::originX(), oy = detail::originY();
    const detail::ClipRect& c = painter.clip();
    const int y1 = std::max(top + oy, c.y1), y2 = std::min(bottom + oy, c.y2);
    const uint8_t* rows = detail::fillRows();
    for (int y = y1; y <= y2; ++y) painter.patternSpan(left + ox, right + ox, y, rows, state().fillColour);
}

// A 10 by 5 area on 16 colours: 4 planes times 5 rows times 2 bytes plus a 6-byte header is 46.
// Without a device it counts 4 planes, and it caps at 0xFFFF.
unsigned imagesize(int left, int top, int right, int bottom)
{
    const long width = std::labs(long(right) - left) + 1;
    const long rows = std::labs(long(bottom) - top) + 1;
    const long planes = ready() && state().device->colours() <= 2 ? 1 : 4;
    const long bytes = planes * rows * ((width + 7) / 8) + 6;
    return bytes > 0xFFFF ? 0xFFFFu : unsigned(bytes);
}

} // namespace gfx
