#include "platform/graphics/Painter.h"

#include <algorithm>
#include <cstdlib>

namespace gfx::detail {
namespace {

int64_t floorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

// The minor-axis step of pixel i of a line that runs `major` pixels along its long axis and
// `minor` across: q(i) = floor((2 i minor + major) / (2 major)), the nearest whole step, halves
// rounded away from the start. q(0) = 0 and q(major) = minor, so both ends are exact.
struct LineSteps {
    int64_t major;
    int64_t minor;

    // Smallest i with q(i) >= k.
    int64_t firstAtLeast(int64_t k) const
    {
        if (minor == 0) return k <= 0 ? INT64_MIN / 4 : INT64_MAX / 4;
        return ceilDiv(2 * major * k - major, 2 * minor);
    }
    // Largest i with q(i) <= k.
    int64_t lastAtMost(int64_t k) const
    {
        if (minor == 0) return k >= 0 ? INT64_MAX / 4 : INT64_MIN / 4;
        return floorDiv(2 * major * (k + 1) - major - 1, 2 * minor);
    }
};

bool patternBit(uint16_t pattern, int64_t i) { return (pattern >> (15 - (i & 15))) & 1; }

} // namespace

void Painter::plot(int x, int y, int colour, WriteMode mode)
{
    if (x < clip_.x1 || x > clip_.x2 || y < clip_.y1 || y > clip_.y2) return;
    device_.setPixel(x, y, colour, mode);
}

void Painter::span(int x1, int x2, int y, int colour, WriteMode mode)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y < clip_.y1 || y > clip_.y2) return;
    x1 = std::max(x1, clip_.x1);
    x2 = std::min(x2, clip_.x2);
    if (x1 > x2) return;
    device_.fillSpan(x1, x2, y, colour, mode);
}

void Painter::column(int x, int y1, int y2, int colour, WriteMode mode)
{
    if (y1 > y2) std::swap(y1, y2);
    if (x < clip_.x1 || x > clip_.x2) return;
    y1 = std::max(y1, clip_.y1);
    y2 = std::min(y2, clip_.y2);
    if (y1 > y2) return;
    device_.fillColumn(x, y1, y2, colour, mode);
}

void Painter::line(int x1, int y1, int x2, int y2, int colour, WriteMode mode, uint16_t pattern)
{
    if (clip_.x1 > clip_.x2 || clip_.y1 > clip_.y2) return;
    if (std::max(x1, x2) < clip_.x1 || std::min(x1, x2) > clip_.x2 ||
        std::max(y1, y2) < clip_.y1 || std::min(y1, y2) > clip_.y2)
        return;

    const bool solid = pattern == 0xFFFF;
    if (solid && y1 == y2) {
        span(x1, x2, y1, colour, mode);
        return;
    }
    if (solid && x1 == x2) {
        column(x1, y1, y2, colour, mode);
        return;
    }

    const int64_t dx = std::llabs(int64_t(x2) - x1);
    const int64_t dy = std::llabs(int64_t(y2) - y1);
    const bool xMajor = dx >= dy;
    // Major and minor axis: start, step direction and clip range.
    const int64_t m0 = xMajor ? x1 : y1;
    const int64_t n0 = xMajor ? y1 : x1;
    const int64_t mStep = (xMajor ? x2 >= x1 : y2 >= y1) ? 1 : -1;
    const int64_t nStep = (xMajor ? y2 >= y1 : x2 >= x1) ? 1 : -1;
    const int64_t mLo = xMajor ? clip_.x1 : clip_.y1, mHi = xMajor ? clip_.x2 : clip_.y2;
    const int64_t nLo = xMajor ? clip_.y1 : clip_.x1, nHi = xMajor ? clip_.y2 : clip_.x2;
    const LineSteps steps{xMajor ? dx : dy, xMajor ? dy : dx};
    const int64_t length = steps.major;

    // Pixels i = 0 .. length; keep those whose major coordinate m0 + i mStep lies in the clip.
    int64_t first = 0, last = length;
    if (mStep > 0) {
        first = std::max(first, mLo - m0);
        last = std::min(last, mHi - m0);
    } else {
        first = std::max(first, m0 - mHi);
        last = std::min(last, m0 - mLo);
    }
    // ... and whose minor coordinate n0 + nStep q(i) does too.
    const int64_t qLo = nStep > 0 ? nLo - n0 : n0 - nHi;
    const int64_t qHi = nStep > 0 ? nHi - n0 : n0 - nLo;
    first = std::max(first, steps.firstAtLeast(qLo));
    last = std::min(last, steps.lastAtMost(qHi));
    if (first > last) return;

    const int64_t twoMajor = 2 * std::max<int64_t>(length, 1);
    const int64_t numerator = 2 * first * steps.minor + length;
    int64_t q = numerator / twoMajor;
    int64_t r = numerator % twoMajor;
    if (solid && length < (int64_t(1) << 28)) {
        // Runs of pixels that share the minor coordinate go to the device as one span (x-major)
        // or one column (y-major).
        const int twoMinor = int(2 * steps.minor), wrap = int(twoMajor);
        int rr = int(r);
        int m = int(m0 + first * mStep), n = int(n0 + q * nStep);
        int runStart = m;
        const int mLast = int(m0 + last * mStep), ms = int(mStep), ns = int(nStep);
        for (;;) {
            const bool end = m == mLast;
            rr += twoMinor;
            const bool stepAcross = rr >= wrap;
            if (end || stepAcross) {
                const int lo = std::min(runStart, m), hi = std::max(runStart, m);
                if (xMajor)
                    lo == hi ? device_.setPixel(lo, n, colour, mode) : device_.fillSpan(lo, hi, n, colour, mode);
                else
                    lo == hi ? device_.setPixel(n, lo, colour, mode) : device_.fillColumn(n, lo, hi, colour, mode);
                if (end) break;
                rr -= wrap;
                n += ns;
                runStart = m + ms;
            }
            m += ms;
        }
        return;
    }
    for (int64_t i = first; i <= last; ++i) {
        if (solid || patternBit(pattern, i)) {
            const int m = int(m0 + i * mStep), n = int(n0 + q * nStep);
            if (xMajor)
                device_.setPixel(m, n, colour, mode);
            else
                device_.setPixel(n, m, colour, mode);
        }
        r += 2 * steps.minor;
        if (r >= twoMajor) {
            r -= twoMajor;
            ++q;
        }
    }
}

void Painter::patternSpan(int x1, int x2, int y, const uint8_t* rows, int colour)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y < clip_.y1 || y > clip_.y2) return;
    x1 = std::max(x1, clip_.x1);
    x2 = std::min(x2, clip_.x2);
    if (x1 > x2) return;
    const uint8_t row = rows[y & 7];
    if (row == 0xFF || row == 0x00) {
        device_.fillSpan(x1, x2, y, row ? colour : 0, WriteMode::copy);
        return;
    }
    // Runs of equal bits become spans.
    int runStart = x1;
    bool runBit = (row >> (7 - (x1 & 7))) & 1;
    for (int x = x1 + 1; x <= x2 + 1; ++x) {
        const bool bit = x <= x2 && ((row >> (7 - (x & 7))) & 1);
        if (x > x2 || bit != runBit) {
            device_.fillSpan(runStart, x - 1, y, runBit ? colour : 0, WriteMode::copy);
            runStart = x;
            runBit = bit;
        }
    }
}

} // namespace gfx::detail
