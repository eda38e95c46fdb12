#include "plot/LargeFigures.h"

#include "platform/graphics/Graphics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace plot {

namespace {

struct Span {
    double lo, hi;
};

int64_t pageRight() { return gfx::getmaxx(); }
int64_t pageBottom() { return gfx::getmaxy(); }

// The row y of an ellipse centred at (cx, cy): the x range it covers.
std::optional<Span> ellipseRow(double cx, double cy, double rx, double ry, double y)
{
    const double dy = y - cy;
    if (std::abs(dy) > ry) return std::nullopt;
    const double t = dy / ry;
    const double w = rx * std::sqrt(std::max(0.0, 1.0 - t * t));
    return Span{cx - w, cx + w};
}

// Dots lo to hi (rounded inwards) of row y, cut to the page.
void rowSpan(double lo, double hi, int64_t y)
{
    const double left = std::max(std::ceil(lo), -1.0);
    const double right = std::min(std::floor(hi), double(pageRight() + 1));
    if (left > right) return;
    gfx::line(int(left), int(y), int(right), int(y));
}

} // namespace

bool offPage(const DotBox& box)
{
    return box.x2 < 0 || box.y2 < 0 || box.x1 > pageRight() || box.y1 > pageBottom();
}

void fillLargeBand(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t a, int64_t b)
{
    if (a <= 0) return;  // as the swept band: nothing but the centre line
    const double ax = double(x1), ay = double(y1), bx = double(x2), by = double(y2);
    const double ra = double(a), rb = double(std::max<int64_t>(b, 0));
    // The ends of the ellipse's diameter whose tangents run along the segment: with the two end
    // ellipses they bound the band.
    const double dx = bx - ax, dy = by - ay;
    const double n = std::hypot(ra * dy, rb * dx);
    const double ex = n > 0 ? ra * ra * dy / n : 0, ey = n > 0 ? -rb * rb * dx / n : 0;
    const double corners[4][2] = {{ax + ex, ay + ey}, {bx + ex, by + ey}, {bx - ex, by - ey}, {ax - ex, ay - ey}};

    // Inside both end ellipses no point of the ellipse's boundary passes: the band is hollow
    // there when the segment is shorter than the ellipse. One dot of boundary is kept all round.
    auto hollowRow = [&](double y) -> std::optional<Span> {
        auto ea = ellipseRow(ax, ay, ra, rb, y), eb = ellipseRow(bx, by, ra, rb, y);
        if (!ea || !eb) return std::nullopt;
        return Span{std::max(ea->lo, eb->lo), std::min(ea->hi, eb->hi)};
    };

    const int64_t top = std::max<int64_t>(0, int64_t(std::floor(std::min(ay, by) - rb)) - 1);
    const int64_t bottom = std::min(pageBottom(), int64_t(std::ceil(std::max(ay, by) + rb)) + 1);
    for (int64_t row = top; row <= bottom; ++row) {
        const double y = double(row);
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        for (auto end : {ellipseRow(ax, ay, ra, rb, y), ellipseRow(bx, by, ra, rb, y)})
            if (end) lo = std::min(lo, end->lo), hi = std::max(hi, end->hi);
        for (int i = 0; i < 4; ++i) {
            const double* p = corners[i];
            const double* q = corners[(i + 1) % 4];
            if (y < std::min(p[1], q[1]) || y > std::max(p[1], q[1])) continue;
            if (p[1] == q[1]) {
                lo = std::min({lo, p[0], q[0]}), hi = std::max({hi, p[0], q[0]});
                continue;
            }
            const double x = p[0] + (y - p[1]) * (q[0] - p[0]) / (q[1] - p[1]);
            lo = std::min(lo, x), hi = std::max(hi, x);
        }
        if (lo > hi) continue;

        Span hollow{0, -1};
        auto above = hollowRow(y - 1), here = hollowRow(y), below = hollowRow(y + 1);
        if (above && here && below)
            hollow = {std::max({above->lo, here->lo, below->lo}) + 1, std::min({above->hi, here->hi, below->hi}) - 1};
        if (hollow.lo < hollow.hi && std::ceil(hollow.lo) <= std::floor(hollow.hi)) {
            rowSpan(lo, std::min(hi, std::ceil(hollow.lo) - 1), row);
            rowSpan(std::max(lo, std::floor(hollow.hi) + 1), hi, row);
        } else {
            rowSpan(lo, hi, row);
        }
    }
}

void fillLargeDisc(int64_t cx, int64_t cy, int64_t rx, int64_t ry)
{
    if (rx < 0 || ry < 0) return;
    const int64_t top = std::max<int64_t>(0, cy - ry), bottom = std::min(pageBottom(), cy + ry);
    for (int64_t row = top; row <= bottom; ++row)
        if (auto span = ellipseRow(double(cx), double(cy), double(rx), double(ry), double(row)))
            rowSpan(std::round(span->lo), std::round(span->hi), row);
}

void drawLargeCircle(int64_t cx, int64_t cy, int64_t rx, int64_t ry)
{
    if (rx < 0 || ry < 0) return;
    const int colour = gfx::getcolor();
    auto dot = [&](double x, double y) {
        const double px = std::round(x), py = std::round(y);
        if (px < 0 || py < 0 || px > double(pageRight()) || py > double(pageBottom())) return;
        gfx::putpixel(int(px), int(py), colour);
    };
    // Row by row where the outline is steep, column by column where it is flat: no gaps.
    const int64_t top = std::max<int64_t>(0, cy - ry), bottom = std::min(pageBottom(), cy + ry);
    for (int64_t row = top; row <= bottom; ++row)
        if (auto span = ellipseRow(double(cx), double(cy), double(rx), double(ry), double(row)))
            dot(span->lo, double(row)), dot(span->hi, double(row));
    const int64_t left = std::max<int64_t>(0, cx - rx), right = std::min(pageRight(), cx + rx);
    for (int64_t column = left; column <= right; ++column)
        if (auto span = ellipseRow(double(cy), double(cx), double(ry), double(rx), double(column)))
            dot(double(column), span->lo), dot(double(column), span->hi);
}

} // namespace plot
