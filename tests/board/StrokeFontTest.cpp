/*
 * Checks the stroke font through glyphStrokes alone. Every code from strokeFontFirst to
 * strokeFontLast must give a stroke list that is closed by a single end stroke and stays inside
 * the glyph cell. Letters and digits must reach the heights their shapes call for, no two codes
 * may share a glyph, and codes outside the range must give an empty list. The helper extentOf
 * measures a glyph's vertical span up to its end stroke and is shared by the height tests.
 */
#include "board/StrokeFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using board::Stroke;
using board::StrokeOp;
using board::glyphStrokes;
using board::strokeFontCapHeight;
using board::strokeFontFirst;
using board::strokeFontLast;

namespace {

std::string describe(int c) { return "glyph " + std::to_string(c) + " '" + char(c) + "'"; }

TEST(StrokeFont, EveryGlyphIsAWellFormedStrokeListWithinTheCell)
{
    for (int c = strokeFontFirst; c <= strokeFontLast; ++c) {
        SCOPED_TRACE(describe(c));
        auto strokes = glyphStrokes(static_cast<unsigned char>(c));
        // The ASSERT stops this code before first(size - 1) below could be given a negative size.
        ASSERT_FALSE(strokes.empty());
        EXPECT_EQ(strokes.back().op, StrokeOp::end);
        // The end stroke closes the glyph and appears nowhere else.
        EXPECT_EQ(std::count_if(strokes.begin(), strokes.end(),
                                [](const Stroke& s) { return s.op == StrokeOp::end; }),
                  1);
        // Only the blank may skip the pen moves; every other glyph needs a move, at least one line
        // and the end, so three strokes at least.
        if (c != ' ') {
            ASSERT_GE(strokes.size(), 3u);
            EXPECT_EQ(strokes.front().op, StrokeOp::moveTo);
            EXPECT_TRUE(std::any_of(strokes.begin(), strokes.end(),
                                    [](const Stroke& s) { return s.op == StrokeOp::lineTo; }));
        }
        // The end stroke is left out, so its coordinates are never held to the cell.
        for (const Stroke& s : strokes.first(strokes.size() - 1)) {
            EXPECT_GE(s.x, 0);
            EXPECT_LE(s.x, 4);
            EXPECT_GE(s.y, -2);
            EXPECT_LE(s.y, strokeFontCapHeight);
        }
    }
}

TEST(StrokeFont, BlankIsOnlyAnEndStroke)
{
    auto strokes = glyphStrokes(' ');
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].op, StrokeOp::end);
}

struct Extent {
    // The limits start inverted, so the first stroke's y replaces both; a glyph with no strokes
    // before its end keeps them inverted.
    int minY = 127, maxY = -128;
};

Extent extentOf(unsigned char c)
{
    Extent e;
    for (const Stroke& s : glyphStrokes(c)) {
        // Nothing after the end stroke is measured, and neither is the end stroke itself.
        if (s.op == StrokeOp::end) break;
        e.minY = std::min<int>(e.minY, s.y);
        e.maxY = std::max<int>(e.maxY, s.y);
    }
    return e;
}

TEST(StrokeFont, CapitalsAndDigitsStandOnTheBaselineAtCapHeight)
{
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
        SCOPED_TRACE(describe(c));
        Extent e = extentOf(c);
        EXPECT_EQ(e.minY, 0);
        EXPECT_EQ(e.maxY, strokeFontCapHeight);
    }
}

TEST(StrokeFont, LowerCaseHeightsFollowTheirShapes)
{
    struct Case {
        const char* letters;
        int minY, maxY;
    };
    const Case cases[] = {
        {"acemnorsuvwxz", 0, 4},  // x-height only
        {"bdfhikl", 0, 6},        // ascenders and dotted i
        {"gpqy", -2, 4},          // descenders
        {"j", -2, 6},             // descender and dot
    };
    for (const Case& k : cases)
        for (const char* p = k.letters; *p; ++p) {
            SCOPED_TRACE(describe(*p));
            Extent e = extentOf(*p);
            EXPECT_EQ(e.minY, k.minY);
            EXPECT_EQ(e.maxY, k.maxY);
        }
}

TEST(StrokeFont, DistinctCharactersHaveDistinctGlyphs)
{
    auto same = [](std::span<const Stroke> a, std::span<const Stroke> b) {
        // The four-iterator form compares lengths too, so a glyph that is a prefix of another
        // still counts as distinct.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Stroke& s, const Stroke& t) {
            return s.op == t.op && s.x == t.x && s.y == t.y;
        });
    };
    // Each unordered pair is compared once, since b starts above a.
    for (int a = strokeFontFirst; a <= strokeFontLast; ++a)
        for (int b = a + 1; b <= strokeFontLast; ++b)
            EXPECT_FALSE(same(glyphStrokes(a), glyphStrokes(b))) << describe(a) << " and " << describe(b);
}

TEST(StrokeFont, CharactersOutsideTheFontHaveNoGlyph)
{
    // The codes are taken on both sides of the font's range, from 0 up to 255.
    for (int c : {0, 10, 31, 128, 200, 255})
        EXPECT_TRUE(glyphStrokes(static_cast<unsigned char>(c)).empty()) << c;
}

}  // namespace
