/*
 * walkIcon decodes each entry of the icon format and hands it to a callback: drawIcon turns
 * entries into pixels and horizontal lines, and iconSize folds them into the largest coordinates.
 */
#include "toolkit/Icon.h"

#include "toolkit/Globals.h"

#include <algorithm>

namespace toolkit {

namespace {

struct IconEntry {
    int x = 0, y = 0;
    bool run = false;
    int endX = 0;
    bool hasColour = false;
    int colour = 0;
};

// Calls visit(entry) for each entry of the icon.
template <class Visit>
void walkIcon(const uint8_t* icon, Visit visit)
{
    const int length = icon[0] | (icon[1] << 8);
    const uint8_t* p = icon + 2;
    const uint8_t* end = p + length;
    // Stops when fewer than two bytes are left, and drops an entry whose colour or end-x byte lies
    // past the length.
    while (end - p >= 2) {
        IconEntry e;
        e.run = (p[0] & 0x80) != 0;
        e.x = p[0] & 0x7F;
        e.hasColour = (p[1] & 0x80) != 0;
        e.y = p[1] & 0x7F;
        p += 2;
        if (e.hasColour) {
            if (p >= end) break;
            e.colour = *p++;
        }
        if (e.run) {
            if (p >= end) break;
            e.endX = *p++;
        }
        visit(e);
    }
}

} // namespace

void drawIcon(int x, int y, const uint8_t* icon, int defaultColour)
{
    int colour = defaultColour;
    walkIcon(icon, [&](const IconEntry& e) {
        // The colour carries over to later entries until the next colour byte; a colour byte of 0
        // returns to defaultColour.
        if (e.hasColour) colour = e.colour == 0 ? defaultColour : e.colour;
        // Icon coordinates start at 1, so the entry (1, 1) lands on (x, y).
        const int px = x - 1 + e.x;
        const int py = y - 1 + e.y;
        if (e.run) rasterOps.drawLine(px, py, x - 1 + e.endX, py, colour);
        else rasterOps.putPixel(px, py, colour);
    });
}

IconSize iconSize(const uint8_t* icon)
{
    IconSize size;
    walkIcon(icon, [&](const IconEntry& e) {
        size.width = std::max({size.width, e.x, e.run ? e.endX : 0});
        size.height = std::max(size.height, e.y);
    });
    return size;
}

} // namespace toolkit
