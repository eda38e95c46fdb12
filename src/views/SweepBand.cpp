#include "views/SweepBand.h"

#include "platform/graphics/Graphics.h"

#include <algorithm>
#include <vector>

namespace views {

namespace {

// Midpoint ellipse walk from (a, 0): first the region where the boundary is steep, stepping y,
// then the flat region, stepping x down to 1; `visit(x, y)` for every boundary point. All
// divisions truncate toward zero. The decision values grow with the cube of the half-axes and
// leave 32 bits from about 1300 dots on, so they are kept in 64 bits; for smaller bands they are
// the same numbers.
template <class Visit>
void walkEllipse(int32_t a, int32_t b, Visit visit)
{
    int32_t x = a, y = 0;
    const int64_t a2 = int64_t{a} * a, b2 = int64_t{b} * b;
    const int64_t twoA2 = 2 * a2, twoB2 = 2 * b2;
    int64_t px = twoB2 * a, py = 0;
    int64_t p = a2 - b2 * a + b2 / 4;

    while (px > py) {
        visit(x, y);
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
        visit(x, y);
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

// The segment displaced by (x, y) into each of the four quadrants.
void drawFour(int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, int32_t x, int32_t y)
{
    gfx::line(sx1 + x, sy1 + y, sx2 + x, sy2 + y);
    gfx::line(sx1 - x, sy1 + y, sx2 - x, sy2 + y);
    gfx::line(sx1 + x, sy1 - y, sx2 + x, sy2 - y);
    gfx::line(sx1 - x, sy1 - y, sx2 - x, sy2 - y);
}

// The boundary points row by row, as the range of x the walk visits on each row; false when a
// row's points are not one run (the walk never makes such rows, but the union would then differ).
bool boundaryRows(int32_t a, int32_t b, std::vector<int>& lo, std::vector<int>& hi)
{
    lo.clear();
    hi.clear();
    bool runs = true;
    walkEllipse(a, b, [&](int32_t x, int32_t y) {
        if (y < 0) {
            runs = false;
            return;
        }
        while (lo.size() <= size_t(y)) {
            lo.push_back(1);
            hi.push_back(0);
        }
        int& l = lo[size_t(y)];
        int& h = hi[size_t(y)];
        if (l > h)
            l = h = x;
        else if (x == l - 1)
            l = x;
        else if (x == h + 1)
            h = x;
        else if (x < l || x > h)
            runs = false;
    });
    return runs;
}

// The offsets of one band as the swept line takes them, kept from one band to the next: a trace's
// text strokes and a board's traces mostly share their sizes.
struct BandOffsets {
    int32_t a = -1, b = -1;
    bool centre = false;
    bool runs = false;           // the boundary is one run on every row
    bool centreJoined = false;   // the centre line is among the offsets
    std::vector<int> lo, hi;

    void make(int32_t newA, int32_t newB, bool withCentre)
    {
        if (newA == a && newB == b && withCentre == centre) return;
        a = newA, b = newB, centre = withCentre;
        runs = boundaryRows(a, b, lo, hi);
        centreJoined = false;
        if (!runs || !centre) return;
        // The centre line joins the offsets when row 0 holds no offset or starts at 1.
        if (lo.empty()) {
            lo.push_back(0), hi.push_back(0), centreJoined = true;
        } else if (lo[0] > hi[0] || lo[0] <= 1) {
            hi[0] = std::max(hi[0], 0);
            lo[0] = 0;
            centreJoined = true;
        }
    }
};

} // namespace

void sweepBand(int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, int32_t a, int32_t b, bool centre)
{
    // Drawn over, the segments make the same dots whatever their order: on a page they go into
    // its rows together, row by row, the centre line (offset 0) with them.
    thread_local BandOffsets offsets;
    offsets.make(a, b, centre);
    if (offsets.runs && gfx::sweptline(sx1, sy1, sx2, sy2, offsets.lo.data(), offsets.hi.data(),
                                       static_cast<int>(offsets.lo.size()), centre && !offsets.centreJoined))
        return;
    walkEllipse(a, b, [&](int32_t x, int32_t y) { drawFour(sx1, sy1, sx2, sy2, x, y); });
    if (centre) gfx::line(sx1, sy1, sx2, sy2);
}

} // namespace views
