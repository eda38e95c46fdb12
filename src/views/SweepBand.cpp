#include "views/SweepBand.h"

#include "platform/graphics/Graphics.h"

namespace {

// The segment displaced by (x, y) into each of the four quadrants.
void drawFour(int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, int32_t x, int32_t y)
{
    gfx::line(sx1 + x, sy1 + y, sx2 + x, sy2 + y);
    gfx::line(sx1 - x, sy1 + y, sx2 - x, sy2 + y);
    gfx::line(sx1 + x, sy1 - y, sx2 + x, sy2 - y);
    gfx::line(sx1 - x, sy1 - y, sx2 - x, sy2 - y);
}

} // namespace

void sweepBand(int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, int32_t a, int32_t b)
{
    // Midpoint ellipse walk from (a, 0): first the region where the boundary is steep, stepping
    // y, then the flat region, stepping x down to 1. All divisions truncate toward zero. The
    // decision values grow with the cube of the half-axes and leave 32 bits from about 1300
    // dots on, so they are kept in 64 bits; for smaller bands they are the same numbers.
    int32_t x = a, y = 0;
    const int64_t a2 = int64_t{a} * a, b2 = int64_t{b} * b;
    const int64_t twoA2 = 2 * a2, twoB2 = 2 * b2;
    int64_t px = twoB2 * a, py = 0;
    int64_t p = a2 - b2 * a + b2 / 4;

    while (px > py) {
        drawFour(sx1, sy1, sx2, sy2, x, y);
        y = y + 1;
        py = py + twoA2;
        if (p < 0) {
            p = p + a2 + py;
        } else {
            x = x - 1;
            px = px - twoB2;
            p = p + a2 + py - px;
        }
    }

    p = p + (3 * (b2 - a2) / 2 - (px + py)) / 2;
    while (x > 0) {
        drawFour(sx1, sy1, sx2, sy2, x, y);
        x = x - 1;
        px = px - twoB2;
        if (p > 0) {
            p = p + b2 - px;
        } else {
            y = y + 1;
            py = py + twoA2;
            p = p + b2 - px + py;
        }
    }
}
