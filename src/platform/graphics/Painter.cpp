#include "platform/graphics/Painter.h"

#include "platform/graphics/DotWriter.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <vector>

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

Painter::Painter(Device& device, ClipRect clip)
    : device_(device), clip_(clip),
      rows_(state().directDots && !state().coverage ? device.dotRows() : DotRows{}),
      coverage_(state().coverage)
{
}

void Painter::plot(int x, int y, int colour, WriteMode mode)
{
    if (x < clip_.x1 || x > clip_.x2 || y < clip_.y1 || y > clip_.y2) return;
    if (coverage_ && !coverage_->take(x, y)) return;
    if (rows_.bits)
        DotWriter(rows_, colour, mode).dot(x, y);
    else
        device_.setPixel(x, y, colour, mode);
}

void Painter::span(int x1, int x2, int y, int colour, WriteMode mode)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y < clip_.y1 || y > clip_.y2) return;
    x1 = std::max(x1, clip_.x1);
    x2 = std::min(x2, clip_.x2);
    if (x1 > x2) return;
    if (coverage_)
        coverage_->takeSpan(x1, x2, y, [&](int a, int b) { device_.fillSpan(a, b, y, colour, mode); });
    else if (rows_.bits)
        DotWriter(rows_, colour, mode).span(x1, x2, y);
    else
        device_.fillSpan(x1, x2, y, colour, mode);
}

void Painter::column(int x, int y1, int y2, int colour, WriteMode mode)
{
    if (y1 > y2) std::swap(y1, y2);
    if (x < clip_.x1 || x > clip_.x2) return;
    y1 = std::max(y1, clip_.y1);
    y2 = std::min(y2, clip_.y2);
    if (y1 > y2) return;
    if (coverage_)
        coverage_->takeColumn(x, y1, y2, [&](int a, int b) { device_.fillColumn(x, a, b, colour, mode); });
    else if (rows_.bits)
        DotWriter(rows_, colour, mode).column(x, y1, y2);
    else
        device_.fillColumn(x, y1, y2, colour, mode);
}

void Painter::run(bool xMajor, int lo, int hi, int n, int colour, WriteMode mode)
{
    if (coverage_) {
        if (xMajor)
            coverage_->takeSpan(lo, hi, n, [&](int a, int b) {
                a == b ? device_.setPixel(a, n, colour, mode) : device_.fillSpan(a, b, n, colour, mode);
            });
        else
            coverage_->takeColumn(n, lo, hi, [&](int a, int b) {
                a == b ? device_.setPixel(n, a, colour, mode) : device_.fillColumn(n, a, b, colour, mode);
            });
        return;
    }
    if (rows_.bits) {
        const DotWriter dots(rows_, colour, mode);
        if (xMajor)
            dots.span(lo, hi, n);
        else
            dots.column(n, lo, hi);
        return;
    }
    if (xMajor)
        lo == hi ? device_.setPixel(lo, n, colour, mode) : device_.fillSpan(lo, hi, n, colour, mode);
    else
        lo == hi ? device_.setPixel(n, lo, colour, mode) : device_.fillColumn(n, lo, hi, colour, mode);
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
                run(xMajor, std::min(runStart, m), std::max(runStart, m), n, colour, mode);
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
                plot(m, n, colour, mode);
            else
                plot(n, m, colour, mode);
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
    if (coverage_ && (row == 0xFF || row == 0x00)) {
        // A solid row a word of dots at a time, as a swept band's.
        const int c = row ? colour : 0;
        for (int w1 = x1 >> 6, w2 = x2 >> 6, w = w1; w <= w2; ++w) {
            const uint64_t bits = coverage_->takeWord(y, w, dotsFrom(w == w1 ? x1 & 63 : 0, w == w2 ? x2 & 63 : 63));
            if (bits) device_.fillWord(y, w, bits, c);
        }
    } else if (coverage_)
        coverage_->takeSpan(x1, x2, y, [&](int a, int b) { patternRun(a, b, y, row, colour); });
    else
        patternRun(x1, x2, y, row, colour);
}

void Painter::patternRun(int x1, int x2, int y, uint8_t row, int colour)
{
    if (rows_.bits) {
        DotWriter(rows_, colour, WriteMode::copy).patternSpan(x1, x2, y, row);
        return;
    }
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

namespace gfx::detail {

void Painter::sweptLine(int x1, int y1, int x2, int y2, const SweepOffsets& offsets, int colour)
{
    if (offsets.rows <= 0) {
        if (offsets.centre) line(x1, y1, x2, y2, colour, WriteMode::copy, 0xFFFF);
        return;
    }
    if (clip_.x1 > clip_.x2 || clip_.y1 > clip_.y2) return;
    const int64_t reach = offsets.rows - 1;  // the furthest offset up or down
    const int64_t lineTop = std::min(y1, y2), lineBottom = std::max(y1, y2);
    int64_t top = std::max<int64_t>(clip_.y1, lineTop - reach);
    int64_t bottom = std::min<int64_t>(clip_.y2, lineBottom + reach);
    if (top > bottom) return;

    // The line's own dots on every row that lends dots to the rows drawn: one run per row, as
    // line() walks them (pixel i of the long axis steps q(i) across, from the (x1, y1) end).
    struct Run {
        int64_t lo, hi;
    };
    thread_local std::vector<Run> lineRows;
    const int64_t first = std::max(lineTop, top - reach), last = std::min(lineBottom, bottom + reach);
    lineRows.resize(size_t(last - first + 1));
    const int64_t dx = std::llabs(int64_t(x2) - x1), dy = std::llabs(int64_t(y2) - y1);
    const int64_t xStep = x2 >= x1 ? 1 : -1, yStep = y2 >= y1 ? 1 : -1;
    auto runOfRow = [&](int64_t r) -> Run& { return lineRows[size_t(r - first)]; };
    if (dy == 0) {
        runOfRow(y1) = {std::min(x1, x2), std::max(x1, x2)};
    } else if (dx >= dy) {
        // Row k steps across holds pixels firstAtLeast(k) to lastAtMost(k); the second is
        // (2 dx (k + 1) - dx - 1) / (2 dy), carried from row to row as quotient and remainder.
        const int64_t kA = (first - y1) * yStep, kB = (last - y1) * yStep;
        const int64_t kLo = std::min(kA, kB), kHi = std::max(kA, kB);
        const int64_t twoDy = 2 * dy;
        const int64_t numerator = 2 * dx * (kLo + 1) - dx - 1;
        int64_t q = numerator / twoDy, rem = numerator % twoDy;
        const int64_t qStep = (2 * dx) / twoDy, remStep = (2 * dx) % twoDy;
        int64_t from = LineSteps{dx, dy}.firstAtLeast(kLo);
        for (int64_t k = kLo; k <= kHi; ++k) {
            const int64_t a = x1 + std::max<int64_t>(0, from) * xStep;
            const int64_t b = x1 + std::min<int64_t>(dx, q) * xStep;
            runOfRow(y1 + k * yStep) = {std::min(a, b), std::max(a, b)};
            from = q + 1;
            q += qStep;
            rem += remStep;
            if (rem >= twoDy) rem -= twoDy, ++q;
        }
    } else {
        // Pixel i of the column is q(i) = (2 i dx + dy) / (2 dy) across.
        const int64_t iA = (first - y1) * yStep, iB = (last - y1) * yStep;
        const int64_t iLo = std::min(iA, iB), iHi = std::max(iA, iB);
        const int64_t twoDy = 2 * dy, numerator = 2 * iLo * dx + dy;
        int64_t q = numerator / twoDy, rem = numerator % twoDy;
        for (int64_t i = iLo; i <= iHi; ++i) {
            const int64_t x = x1 + q * xStep;
            runOfRow(y1 + i * yStep) = {x, x};
            rem += 2 * dx;
            if (rem >= twoDy) rem -= twoDy, ++q;
        }
    }

    // Each row drawn is the union of the line's rows above and below it moved across by the
    // offsets of their distance. The union is gathered in a row of words covering the band's
    // width (aligned with the page's own words), then written a word at a time: a dot set or
    // cleared twice is the same dot, so the order of the pieces does not matter.
    // On a device whose rows the painter does not write, each word's runs of dots go to the
    // device as spans (through the coverage mask, when one is set).
    const DotWriter dots(rows_, colour, WriteMode::copy);
    constexpr int64_t ahead = 6;  // rows whose memory is asked for before they are drawn
    auto clippedSpan = [&](int64_t a, int64_t b, int64_t y) {
        a = std::max<int64_t>(a, clip_.x1);
        b = std::min<int64_t>(b, clip_.x2);
        if (a > b) return;
        if (rows_.bits)
            dots.span(int(a), int(b), int(y));
        else
            span(int(a), int(b), int(y), colour, WriteMode::copy);
    };
    auto putWord = [&](int y, int w, uint64_t bits) {  // bit 63 is dot 64 w
        if (rows_.bits) {
            dots.word(y, w, bits);
            return;
        }
        if (coverage_) bits = coverage_->takeWord(y, w, bits);
        if (bits) device_.fillWord(y, w, bits, colour);
    };
    auto prefetch = [&](int64_t x, int64_t y) {
        if (rows_.bits) dots.prefetch(int(x), int(y));
    };
    if (reach == 0) {
        // Offsets on one row only (a band one dot high, such as a text stroke): every row is the
        // line's own run widened, in one piece or two.
        const int64_t lo = offsets.lo[0], hi = offsets.hi[0];
        if (lo > hi && !offsets.centre) return;
        for (int64_t y = top; y <= bottom; ++y) {
            const Run& run = lineRows[size_t(y - first)];
            if (offsets.centre) clippedSpan(run.lo, run.hi, y);
            if (lo > hi) continue;
            if (run.lo + lo <= run.hi - lo + 1) {
                clippedSpan(run.lo - hi, run.hi + hi, y);
            } else {
                clippedSpan(run.lo - hi, run.hi - lo, y);
                clippedSpan(run.lo + lo, run.hi + hi, y);
            }
        }
        return;
    }

    int64_t widest = -1, nearest = INT64_MAX;  // the furthest and nearest offsets across
    for (int64_t d = 0; d <= reach; ++d) {
        if (offsets.lo[d] > offsets.hi[d]) continue;
        widest = std::max<int64_t>(widest, offsets.hi[d]);
        nearest = std::min<int64_t>(nearest, offsets.lo[d]);
    }
    if (offsets.centre) widest = std::max<int64_t>(widest, 0);
    if (widest < 0) return;
    int64_t left = INT64_MAX, right = INT64_MIN;
    for (const Run& run : lineRows) left = std::min(left, run.lo), right = std::max(right, run.hi);
    left -= widest;
    right += widest;

    // Drawn from the top down, a band whose every row the mask already covers takes no dot: the
    // dots of row y lie within the line's runs on rows y - reach to y + reach widened by the
    // widest offset, and along a straight line the runs move one way, so the runs at the two
    // ends of those rows bound them. A slanted band's box is mostly empty; its rows are what
    // tell whether it still shows.
    // The rows at the band's two ends that the mask covers already are left out the same way.
    if (coverage_) {
        auto shows = [&](int64_t y) {
            const Run& a = lineRows[size_t(std::max(first, y - reach) - first)];
            const Run& b = lineRows[size_t(std::min(last, y + reach) - first)];
            const int64_t from = std::max<int64_t>(std::min(a.lo, b.lo) - widest, clip_.x1);
            const int64_t to = std::min<int64_t>(std::max(a.hi, b.hi) + widest, clip_.x2);
            return from <= to && !coverage_->spanCovered(int(from), int(to), int(y));
        };
        while (top <= bottom && !shows(top)) ++top;
        if (top > bottom) return;
        while (!shows(bottom)) --bottom;
    }

    // A band no wider than 64 or 128 dots and not cut across by the clip: each row is gathered in
    // one 64- or 128-bit number (its top bit dot `left`) with no test per piece, as every piece
    // lies within the band, and both halves of an offset row are added whether or not they meet.
    auto narrow = [&](auto zero) {
        using Bits = decltype(zero);
        constexpr int64_t width = sizeof(Bits) * 8;
        const Bits all = ~Bits{0};
        auto piece = [&](int64_t a, int64_t b) { return (all >> (a - left)) & (all << (width - 1 - (b - left))); };
        const int sh = int(left & 63);
        const int firstWord = int(left >> 6);
        // An offset row's two pieces are the same for the rows the same distance above and
        // below: each is worked out once per line row and goes to both. Row y is gathered in
        // rowBits[y - (first - reach)].
        thread_local std::vector<Bits> rowBits;
        rowBits.assign(size_t(last - first + 1 + 2 * reach), 0);
        Bits* const out = rowBits.data();
        for (int64_t r = std::max(first, top - reach), rEnd = std::min(last, bottom + reach); r <= rEnd; ++r) {
            const Run& run = lineRows[size_t(r - first)];
            const size_t at = size_t(r - first + reach);  // row r
            for (int64_t d = 0; d <= reach; ++d) {
                const int64_t lo = offsets.lo[d], hi = offsets.hi[d];
                if (lo > hi) continue;
                const Bits v = piece(run.lo - hi, run.hi - lo) | piece(run.lo + lo, run.hi + hi);
                out[at - size_t(d)] |= v;
                out[at + size_t(d)] |= v;
            }
            if (offsets.centre) out[at] |= piece(run.lo, run.hi);
        }
        for (int64_t y = top; y <= bottom; ++y) {
            if (y + ahead <= bottom) prefetch(left, y + ahead);
            const Bits v = out[size_t(y - first + reach)];
            if (v == 0) continue;
            // Dot `left` + i is bit sh + i of the page words from firstWord on.
            uint64_t words[3] = {};
            if constexpr (width == 64) {
                words[0] = v >> sh;
                words[1] = sh ? v << (64 - sh) : 0;
            } else {
                const Bits head = v >> sh;
                words[0] = uint64_t(head >> 64);
                words[1] = uint64_t(head);
                words[2] = sh ? uint64_t((v << (128 - sh)) >> 64) : 0;
            }
            for (int w = 0; w < 3; ++w)
                if (words[w]) putWord(int(y), firstWord + w, words[w]);
        }
    };
    if (nearest >= 0 && left >= clip_.x1 && right <= clip_.x2 && right - left < 128) {
        if (right - left < 64)
            narrow(uint64_t{0});
        else
            narrow(static_cast<unsigned __int128>(0));
        return;
    }

    left = std::max<int64_t>(left, clip_.x1);
    right = std::min<int64_t>(right, clip_.x2);
    if (left > right) return;
    const int64_t base = left & ~int64_t{63};  // dot 0 of the row's first word
    const int firstWord = int(base >> 6);
    thread_local std::vector<uint64_t> row;
    row.assign(size_t(((right - base) >> 6) + 1), 0);
    uint64_t* const words = row.data();
    for (int64_t y = top; y <= bottom; ++y) {
        if (y + ahead <= bottom) prefetch(left, y + ahead);
        const int64_t from = std::max(first, y - reach), to = std::min(last, y + reach);
        int touchedLo = INT_MAX, touchedHi = -1;  // the words written on this row
        auto add = [&](int64_t a, int64_t b) {
            a = std::max(a, left) - base;
            b = std::min(b, right) - base;
            if (a > b) return;
            const int w1 = int(a >> 6), w2 = int(b >> 6);
            touchedLo = std::min(touchedLo, w1);
            touchedHi = std::max(touchedHi, w2);
            if (w1 == w2) {
                words[w1] |= dotsFrom(int(a & 63), int(b & 63));
                return;
            }
            words[w1] |= dotsFrom(int(a & 63), 63);
            for (int w = w1 + 1; w < w2; ++w) words[w] = ~uint64_t{0};
            words[w2] |= dotsFrom(0, int(b & 63));
        };
        if (offsets.centre && y >= first && y <= last) add(lineRows[size_t(y - first)].lo, lineRows[size_t(y - first)].hi);
        for (int64_t r = from; r <= to; ++r) {
            const int64_t d = r < y ? y - r : r - y;
            const int64_t lo = offsets.lo[d], hi = offsets.hi[d];
            if (lo > hi) continue;
            const Run& run = lineRows[size_t(r - first)];
            if (run.lo + lo <= run.hi - lo + 1) {
                add(run.lo - hi, run.hi + hi);
            } else {
                add(run.lo - hi, run.hi - lo);
                add(run.lo + lo, run.hi + hi);
            }
        }
        for (int w = touchedLo; w <= touchedHi; ++w) {
            if (words[w]) putWord(int(y), firstWord + w, words[w]);
            words[w] = 0;
        }
    }
}

} // namespace gfx::detail
