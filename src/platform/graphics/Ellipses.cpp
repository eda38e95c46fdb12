// Circular figures: arc, circle and pieslice. The vertical radius is the horizontal one scaled
// by the device's aspect ratio, so that the figures look round on non-square pixels.
#include "platform/graphics/GraphState.h"
#include "platform/graphics/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace gfx {

using detail::ready;
using detail::state;

namespace {

constexpr double pi = 3.14159265358979323846;

// The boundary of an ellipse with half-axes rx and ry, as the midpoint algorithm visits it in
// the first quadrant (y counted upwards), from (0, ry) to (rx, 0); and for every row 0 to ry the
// largest x of the boundary on it, which bounds the filled figure.
struct EllipseOutline {
    std::vector<std::pair<int, int>> points;  // empty unless asked for
    std::vector<int> halfWidth;
    bool keepPoints;

    EllipseOutline(int rx, int ry, bool withPoints = true) : halfWidth(size_t(ry) + 1, 0), keepPoints(withPoints)
    {
        if (rx == 0 || ry == 0) {
            for (int x = 0; x <= rx; ++x) add(x, 0);
            for (int y = 1; y <= ry; ++y) add(0, y);
            return;
        }
        const int64_t rx2 = int64_t(rx) * rx, ry2 = int64_t(ry) * ry;
        int64_t x = 0, y = ry;
        int64_t px = 0, py = 2 * rx2 * y;
        // Decision values are kept four times over so that the halves stay whole.
        int64_t p = 4 * ry2 - 4 * rx2 * ry + rx2;
        while (px < py) {
            add(int(x), int(y));
            ++x;
            px += 2 * ry2;
            if (p < 0) {
                p += 4 * (ry2 + px);
            } else {
                --y;
                py -= 2 * rx2;
                p += 4 * (ry2 + px - py);
            }
        }
        p = ry2 * (2 * x + 1) * (2 * x + 1) + 4 * rx2 * (y - 1) * (y - 1) - 4 * rx2 * ry2;
        while (y >= 0) {
            add(int(x), int(y));
            --y;
            py -= 2 * rx2;
            if (p > 0) {
                p += 4 * (rx2 - py);
            } else {
                ++x;
                px += 2 * ry2;
                p += 4 * (rx2 - py + px);
            }
        }
    }

    void add(int x, int y)
    {
        if (keepPoints) points.emplace_back(x, y);
        halfWidth[size_t(y)] = std::max(halfWidth[size_t(y)], x);
    }
};

// An angular range in degrees; full when it sweeps a whole turn.
struct Sweep {
    bool full = false;
    double start = 0, end = 0;  // 0 <= start < 360, start <= end < start + 360

    Sweep(int startAngle, int endAngle)
    {
        if (endAngle - startAngle >= 360 || (endAngle != startAngle && (endAngle - startAngle) % 360 == 0)) {
            full = true;
            return;
        }
        start = ((startAngle % 360) + 360) % 360;
        end = ((endAngle % 360) + 360) % 360;
        if (end < start) end += 360;
    }

    // Whether the point (x, y) of an ellipse with half-axes rx and ry (y upwards) lies in the
    // sweep, by the angle at which it appears on the round figure.
    bool contains(int x, int y, int rx, int ry) const
    {
        if (full || (x == 0 && y == 0)) return true;
        double a = std::atan2(double(y) * std::max(rx, 1), double(x) * std::max(ry, 1)) * 180.0 / pi;
        if (a < 0) a += 360.0;
        return (a >= start && a <= end) || (a + 360.0 >= start && a + 360.0 <= end);
    }
};

int verticalRadius(int radius)
{
    int xasp = 10000, yasp = 10000;
    state().device->aspectRatio(xasp, yasp);
    if (yasp <= 0) return radius;
    return int((int64_t(radius) * xasp + yasp / 2) / yasp);
}

// The outline of the sweep, in the current colour, overwriting.
void drawArc(detail::Painter& painter, int cx, int cy, const EllipseOutline& e, int rx, int ry,
             const Sweep& sweep)
{
    const int colour = state().colour;
    for (auto [x, y] : e.points) {
        for (int sx : {1, -1}) {
            for (int sy : {1, -1}) {
                if (sweep.contains(sx * x, sy * y, rx, ry))
                    painter.plot(cx + sx * x, cy - sy * y, colour, WriteMode::copy);
            }
        }
    }
}

} // namespace

void arc(int x, int y, int startAngle, int endAngle, int radius)
{
    if (!ready() || radius < 0) return;
    const int rx = radius, ry = verticalRadius(radius);
    detail::Painter painter(*state().device, detail::clipRect());
    drawArc(painter, x + detail::originX(), y + detail::originY(), EllipseOutline(rx, ry), rx, ry,
            Sweep(startAngle, endAngle));
}

void circle(int x, int y, int radius) { arc(x, y, 0, 360, radius); }

void pieslice(int x, int y, int startAngle, int endAngle, int radius)
{
    if (!ready() || radius < 0) return;
    const detail::GraphState& s = state();
    const int rx = radius, ry = verticalRadius(radius);
    const int cx = x + detail::originX(), cy = y + detail::originY();
    const Sweep sweep(startAngle, endAngle);
    const uint8_t* rows = detail::fillRows();
    const bool outlineHidden = sweep.full && s.fillColour == s.colour &&
                               std::all_of(rows, rows + 8, [](uint8_t r) { return r == 0xFF; });
    const EllipseOutline outline(rx, ry, !outlineHidden);
    detail::Painter painter(*s.device, detail::clipRect());

    // The filled sector, row by row.
    for (int dy = -ry; dy <= ry; ++dy) {
        const int w = outline.halfWidth[size_t(std::abs(dy))];
        if (sweep.full) {
            painter.patternSpan(cx - w, cx + w, cy - dy, rows, s.fillColour);
            continue;
        }
        int runStart = 0;
        bool inRun = false;
        for (int dx = -w; dx <= w + 1; ++dx) {
            const bool inside = dx <= w && sweep.contains(dx, dy, rx, ry);
            if (inside && !inRun) runStart = dx;
            if (!inside && inRun) painter.patternSpan(cx + runStart, cx + dx - 1, cy - dy, rows, s.fillColour);
            inRun = inside;
        }
    }

    // The outline: the arc, and for a part of a disc the two radii.
    if (outlineHidden) return;
    drawArc(painter, cx, cy, outline, rx, ry, sweep);
    if (!sweep.full) {
        for (double angle : {sweep.start, sweep.end}) {
            const double rad = angle * pi / 180.0;
            const int ex = int(std::lround(rx * std::cos(rad)));
            const int ey = int(std::lround(ry * std::sin(rad)));
            painter.line(cx, cy, cx + ex, cy - ey, s.colour, WriteMode::copy, 0xFFFF);
        }
    }
}

} // namespace gfx
