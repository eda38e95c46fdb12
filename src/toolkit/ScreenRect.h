#pragma once
// A rectangle of screen pixels with inclusive ends, as the toolkit's routines take them: (x1, y1)
// the top-left pixel, (x2, y2) the bottom-right one. Empty when x2 < x1 or y2 < y1.
#include <algorithm>

namespace toolkit {

struct ScreenRect {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;

    int width() const { return empty() ? 0 : x2 - x1 + 1; }
    int height() const { return empty() ? 0 : y2 - y1 + 1; }
    bool empty() const { return x2 < x1 || y2 < y1; }
    bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    bool intersects(const ScreenRect& other) const { return !intersection(other).empty(); }
    ScreenRect intersection(const ScreenRect& other) const
    {
        return {std::max(x1, other.x1), std::max(y1, other.y1), std::min(x2, other.x2), std::min(y2, other.y2)};
    }
    // Moved by (dx, dy).
    ScreenRect moved(int dx, int dy) const { return {x1 + dx, y1 + dy, x2 + dx, y2 + dy}; }

    bool operator==(const ScreenRect&) const = default;
};

// The whole screen of the graphics mode in use.
ScreenRect wholeScreen();

} // namespace toolkit
