// Drawing from the top down through a coverage mask: figures drawn in reverse order with the mask
// set leave the pixels of the same figures drawn in order, each pixel written once; and the mask
// answers which rectangles are wholly drawn.
#include "ScreenFixture.h"
#include "platform/graphics/Coverage.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <vector>

using namespace gfx;
using TopDown = gfxtest::ScreenFixture;

namespace {

// One figure with every setting it draws with, so that it draws the same whenever it comes.
using Figure = std::function<void()>;

// Figures that give each of their pixels one colour, in copy mode: lines of every style and
// thickness, rectangles, bars in every fill pattern (their clear pattern bits paint colour 0),
// discs and sectors filled in their outline's colour, arcs, circles, single pixels and text; each
// in a viewport of its own, clipped or not, some reaching past the screen's edges.
std::vector<Figure> randomFigures(std::mt19937& random, int count)
{
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    std::vector<Figure> figures;
    for (int i = 0; i < count; ++i) {
        const int colour = pick(1, 15);
        const int left = pick(0, 300), top = pick(0, 200);
        const int right = pick(left, 639), bottom = pick(top, 479), clip = pick(0, 3) != 0;
        const int x1 = pick(-60, 420), y1 = pick(-60, 320), x2 = x1 + pick(-120, 120), y2 = y1 + pick(-120, 120);
        const int style = pick(0, 4), thickness = pick(0, 2) ? thinLines : thickLines;
        const unsigned pattern = unsigned(pick(1, 0xFFFF));
        const int fill = pick(1, 12), radius = pick(0, 70), from = pick(0, 359), to = pick(0, 720);
        const int kind = pick(0, 7);
        figures.push_back([=] {
            setviewport(left, top, right, bottom, clip);
            setcolor(colour);
            setwritemode(copyPut);
            setlinestyle(style, pattern, thickness);
            const char user[8] = {0x55, 0x0F, char(0xF0), 0x33, 0x00, char(0xFF), 0x18, 0x66};
            if (fill == userFill)
                setfillpattern(user, colour);
            else
                setfillstyle(fill, colour);
            switch (kind) {
            case 0: line(x1, y1, x2, y2); break;
            case 1: rectangle(x1, y1, x2, y2); break;
            case 2: bar(x1, y1, x2, y2); break;
            case 3:
                setlinestyle(solidLine, 0xFFFF, thinLines);
                setfillstyle(solidFill, colour);
                pieslice(x1, y1, from, to, radius);
                break;
            case 4: arc(x1, y1, from, to, radius); break;
            case 5: circle(x1, y1, radius); break;
            case 6: putpixel(x1, y1, colour); break;
            default: outtextxy(x1, y1, "Top 42"); break;
            }
        });
    }
    return figures;
}

TEST_F(TopDown, FiguresInReverseThroughTheMaskLeaveThePixelsOfTheirOrderEachWrittenOnce)
{
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        const std::vector<Figure> figures = randomFigures(random, round < 20 ? 3 : 60);
        dev->fillNoise();
        for (const Figure& figure : figures) figure();
        const std::vector<uint8_t> inOrder = dev->pixels();

        dev->fillNoise();
        dev->resetWrites();
        Coverage mask;
        mask.reset(640, 480);
        ASSERT_TRUE(setcoverage(&mask));
        for (auto f = figures.rbegin(); f != figures.rend(); ++f) (*f)();
        setcoverage(nullptr);
        EXPECT_EQ(dev->pixels(), inOrder);
        EXPECT_LE(dev->maxWrites(), 1);
        // Every pixel written is covered, and only those.
        int wrongly = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) wrongly += mask.covered(x, y, x, y) != (dev->writes(x, y) == 1);
        EXPECT_EQ(wrongly, 0);
    }
    // With the mask taken away every figure draws whole again.
    setviewport(0, 0, 639, 479, 1);
    setcolor(9);
    dev->resetWrites();
    line(0, 0, 9, 0);
    line(0, 0, 9, 0);
    EXPECT_EQ(dev->writes(5, 0), 2);
}

TEST_F(TopDown, AMaskOfAnotherSizeIsRefused)
{
    Coverage mask;
    mask.reset(320, 200);
    EXPECT_FALSE(setcoverage(&mask));
    setcolor(3);
    line(0, 0, 9, 0);
    EXPECT_EQ(px(5, 0), 3);
    EXPECT_FALSE(mask.covered(0, 0, 0, 0));
    closegraph();
    mask.reset(640, 480);
    EXPECT_FALSE(setcoverage(&mask));
}

// covered() against the dots taken, around the 64-dot words of a row.
TEST_F(TopDown, ARectangleIsCoveredOnlyWhenEveryDotIsTaken)
{
    Coverage mask;
    mask.reset(200, 6);
    mask.takeSpan(60, 130, 2, [](int, int) {});
    mask.takeSpan(60, 130, 3, [](int, int) {});
    mask.takeColumn(131, 2, 3, [](int, int) {});
    struct Case {
        int x1, y1, x2, y2;
        bool covered;
    } cases[] = {
        {60, 2, 131, 3, true},     // across three words
        {59, 2, 131, 3, false},    // one dot left of it
        {60, 2, 132, 3, false},    // one right
        {60, 1, 131, 3, false},    // one row above
        {60, 2, 131, 4, false},    // one below
        {64, 2, 127, 2, true},     // one whole word
        {63, 3, 64, 3, true},      // a word's edge
        {131, 2, 131, 3, true},    // the column
        {100, 4, 90, 5, true},     // empty
        {-5, -5, -1, 10, true},    // wholly off the mask
        {190, 2, 260, 3, false},   // partly off, the part on it not taken
    };
    for (const Case& c : cases)
        EXPECT_EQ(mask.covered(c.x1, c.y1, c.x2, c.y2), c.covered) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
}

// The runs handed out are exactly the dots not taken before, joined across words.
TEST_F(TopDown, TakingARunHandsOutTheDotsNotTakenBefore)
{
    std::mt19937 random(3);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 200; ++round) {
        Coverage mask;
        mask.reset(300, 3);
        std::vector<bool> taken(300, false);
        for (int k = pick(0, 12); k > 0; --k) {
            const int a = pick(0, 299), b = std::min(299, a + pick(0, 90));
            mask.takeSpan(a, b, 1, [](int, int) {});
            for (int x = a; x <= b; ++x) taken[size_t(x)] = true;
        }
        const int a = pick(0, 299), b = std::min(299, a + pick(0, 200));
        std::vector<std::pair<int, int>> expected, runs;
        for (int x = a; x <= b; ++x)
            if (!taken[size_t(x)]) {
                if (!expected.empty() && expected.back().second == x - 1)
                    expected.back().second = x;
                else
                    expected.push_back({x, x});
            }
        mask.takeSpan(a, b, 1, [&](int from, int to) { runs.push_back({from, to}); });
        EXPECT_EQ(runs, expected) << "round " << round;
        EXPECT_TRUE(mask.covered(a, 1, b, 1));
        EXPECT_FALSE(mask.covered(a, 0, b, 0));
    }
}

// covered() and spanCovered() against a plain grid of the dots taken by every kind of take, on
// masks mostly filled (so that whole bands of eight rows are, and the band summary answers) and
// whose width is no multiple of 64.
TEST_F(TopDown, CoveredAgreesWithTheDotsTakenInEveryWay)
{
    std::mt19937 random(11);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 60; ++round) {
        const int width = std::array{130, 200, 64, 7}[round % 4], height = pick(1, 40);
        Coverage mask;
        mask.reset(width, height);
        std::vector<std::vector<bool>> taken(size_t(height), std::vector<bool>(size_t(width), false));
        for (int k = pick(0, 400); k > 0; --k) {
            const int x = pick(0, width - 1), y = pick(0, height - 1);
            switch (pick(0, 3)) {
            case 0: {
                const int b = std::min(width - 1, x + pick(0, 150));
                mask.takeSpan(x, b, y, [](int, int) {});
                for (int i = x; i <= b; ++i) taken[size_t(y)][size_t(i)] = true;
                break;
            }
            case 1: {
                const int b = std::min(height - 1, y + pick(0, 20));
                mask.takeColumn(x, y, b, [](int, int) {});
                for (int j = y; j <= b; ++j) taken[size_t(j)][size_t(x)] = true;
                break;
            }
            case 2:
                mask.take(x, y);
                taken[size_t(y)][size_t(x)] = true;
                break;
            default: {
                // A word's dots, those on the mask (bit 63 is the word's first dot).
                const int w = x / 64;
                uint64_t bits = uint64_t(pick(0, INT32_MAX)) << 33 | uint64_t(pick(0, INT32_MAX));
                if (pick(0, 1)) bits = ~uint64_t{0};
                for (int i = 0; i < 64; ++i)
                    if (64 * w + i >= width) bits &= ~((uint64_t{1} << 63) >> i);
                const uint64_t before = bits;
                uint64_t expected = 0;
                for (int i = 0; i < 64; ++i)
                    if ((before >> (63 - i)) & 1 && !taken[size_t(y)][size_t(64 * w + i)]) {
                        expected |= (uint64_t{1} << 63) >> i;
                        taken[size_t(y)][size_t(64 * w + i)] = true;
                    }
                ASSERT_EQ(mask.takeWord(y, w, bits), expected) << "round " << round;
                break;
            }
            }
        }
        for (int k = 0; k < 200; ++k) {
            const int x1 = pick(-3, width), y1 = pick(-3, height), x2 = x1 + pick(0, width), y2 = y1 + pick(0, 30);
            bool all = true;
            for (int y = std::max(y1, 0); y <= std::min(y2, height - 1); ++y)
                for (int x = std::max(x1, 0); x <= std::min(x2, width - 1); ++x) all = all && taken[size_t(y)][size_t(x)];
            ASSERT_EQ(mask.covered(x1, y1, x2, y2), all)
                << "round " << round << ": " << x1 << "," << y1 << " to " << x2 << "," << y2;
            // A span of one row, on the mask.
            const int y = pick(0, height - 1), a = pick(0, width - 1), b = pick(a, width - 1);
            bool span = true;
            for (int x = a; x <= b; ++x) span = span && taken[size_t(y)][size_t(x)];
            ASSERT_EQ(mask.spanCovered(a, b, y), span) << "round " << round << ": row " << y << ", " << a << " to " << b;
        }
    }
}

} // namespace
