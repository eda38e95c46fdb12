// Lines, the current position, rectangles and single pixels.
#include "platform/graphics/GraphState.h"
#include "platform/graphics/Painter.h"

#include <algorithm>
#include <cstdlib>

namespace gfx {

using detail::ready;
using detail::state;

namespace {

// One line in the current colour, write mode and line style, viewport-relative ends.
void strokeLine(detail::Painter& painter, int x1, int y1, int x2, int y2)
{
    // Ends arrive relative to the viewport; adding its origin turns them into device coordinates,
    // which is what the painter and its clip rectangle use.
    const detail::GraphState& s = state();
    const int ox = detail::originX(), oy = detail::originY();
    painter.line(x1 + ox, y1 + oy, x2 + ox, y2 + oy, s.colour, s.writeMode, s.linePattern);
    if (s.thickness == thickLines) {
        // The two neighbouring lines across the long axis.
        const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
        // A line with |dx| >= |dy|, such as (0,0)-(10,3), gets neighbours one row above and below;
        // a steeper one gets neighbours one column left and right.
        for (int d : {-1, 1}) {
            const int dx = xMajor ? 0 : d, dy = xMajor ? d : 0;
            painter.line(x1 + ox + dx, y1 + oy + dy, x2 + ox + dx, y2 + oy + dy, s.colour,
                         s.writeMode, s.linePattern);
        }
    }
}

} // namespace

void line(int x1, int y1, int x2, int y2)
{
    if (!ready()) return;
    detail::Painter painter(*state().device, detail::clipRect());
    strokeLine(painter, x1, y1, x2, y2);
}

bool sweptline(int x1, int y1, int x2, int y2, const int* lo, const int* hi, int rows, bool centre)
{
    if (!ready()) return false;
    const detail::GraphState& s = state();
    // Only copy mode, a solid pattern and thin lines qualify; any other setting answers false with
    // nothing drawn.
    if (s.writeMode != WriteMode::copy || s.linePattern != 0xFFFF || s.thickness != thinLines) return false;
    if (!s.directDots) return false;
    detail::Painter painter(*s.device, detail::clipRect());
    const int ox = detail::originX(), oy = detail::originY();
    painter.sweptLine(x1 + ox, y1 + oy, x2 + ox, y2 + oy, detail::SweepOffsets{lo, hi, rows, centre}, s.colour);
    return true;
}

// There is no ready() check: the current position is kept, viewport-relative, even while graphics
// is closed.
void moveto(int x, int y)
{
    state().cpX = x;
    state().cpY = y;
}

void moverel(int dx, int dy)
{
    state().cpX += dx;
    state().cpY += dy;
}

void lineto(int x, int y)
{
    // The position moves to (x, y) even when line() draws nothing because graphics is not open.
    line(state().cpX, state().cpY, x, y);
    moveto(x, y);
}

void linerel(int dx, int dy) { lineto(state().cpX + dx, state().cpY + dy); }

int getx() { return state().cpX; }
int gety() { return state().cpY; }

void rectangle(int left, int top, int right, int bottom)
{
    if (!ready()) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    detail::Painter painter(*state().device, detail::clipRect());
    // Each corner belongs to one edge only, so exclusive-or drawing sets every pixel once.
    strokeLine(painter, left, top, right, top);
    // When top == bottom, the one row is drawn once, so exclusive-or does not cancel it.
    if (bottom > top) strokeLine(painter, left, bottom, right, bottom);
    // Sides need a row between top and bottom; with top = 0 and bottom = 1 both rows already
    // belong to the edges.
    if (bottom - top >= 2) {
        strokeLine(painter, left, top + 1, left, bottom - 1);
        if (right > left) strokeLine(painter, right, top + 1, right, bottom - 1);
    }
}

void putpixel(int x, int y, int colour)
{
    if (!ready()) return;
    detail::Painter painter(*state().device, detail::clipRect());
    // The colour is clamped, so 20 becomes 15 and -3 becomes 0, and the dot is always copied
    // whatever the write mode.
    painter.plot(x + detail::originX(), y + detail::originY(), std::clamp(colour, 0, maxColours),
                 WriteMode::copy);
}

int getpixel(int x, int y)
{
    if (!ready()) return 0;
    const detail::ClipRect c = detail::clipRect();
    x += detail::originX();
    y += detail::originY();
    // A dot outside the clip reads as 0, the same answer as when graphics is not open.
    if (x < c.x1 || x > c.x2 || y < c.y1 || y > c.y2) return 0;
    return state().device->getPixel(x, y);
}

} // namespace gfx
