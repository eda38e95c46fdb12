/*
 * Checks how a TextItem turns its string into board geometry. It covers the box that follows the
 * angle, and the segments textStrokes builds from stroke-font glyphs, scaled, stepped along by the
 * pitch and turned in quarter turns about the reference point. It also covers quarter-turn
 * rotation, copying into the board list and the written form. written comes from BoardFixture, and
 * setText with a null string keeps the current text while it changes the size and angle.
 */
#include "BoardFixture.h"

#include "board/StrokeFont.h"

using board::BoardPoint;
using board::BoardSegment;
using board::Stroke;
using board::TextItem;
using board::boardList;
using board::currentLayer;
using board::currentTextAngle;
using board::glyphStrokes;

namespace {

using TextItemTest = BoardFixture;

TEST_F(TextItemTest, BoxFollowsTheAngle)
{
    // With size 50, "U1" spans 2 × 50 = 100 along its run and 50 across. At angle 1 that box turns
    // about (100, 100) into x 50..100, y 100..200.
    const struct { int16_t angle; BoardPoint low, high; } cases[] = {
        {0, {100, 100}, {200, 150}},
        {1, {50, 100}, {100, 200}},
        {2, {0, 50}, {100, 100}},
        {3, {100, 0}, {150, 100}},
        {5, {50, 100}, {100, 200}},  // an angle from a file outside 0..3 acts modulo 4
        {-1, {100, 0}, {150, 100}},
    };
    for (const auto& c : cases) {
        TextItem text(100, 100, "U1", 50);
        text.setText(nullptr, 50, c.angle);
        EXPECT_EQ(text.minCorner(), c.low) << "angle " << c.angle;
        EXPECT_EQ(text.maxCorner(), c.high) << "angle " << c.angle;
        EXPECT_STREQ(text.text(), "U1");
    }
}

TEST_F(TextItemTest, StrokesScaleBySizeOverSixAndStepByThePitch)
{
    TextItem one(100, 100, "A", 50);
    // The pitch equals the size, so the second "A" is the first one moved 50 along x.
    TextItem two(100, 100, "AA", 50);
    std::vector<BoardSegment> first = one.textStrokes();
    std::vector<BoardSegment> both = two.textStrokes();
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(both.size(), 2 * first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        const BoardSegment& shifted = both[first.size() + i];
        EXPECT_EQ(shifted.from.x, first[i].from.x + 50);
        EXPECT_EQ(shifted.to.y, first[i].to.y);
    }

    // Every end point is the reference point plus 8 times a font coordinate.
    std::span<const Stroke> glyph = glyphStrokes('A');
    // The top is found from the font, and not from a fixed figure, so the check holds for any
    // shape of 'A'.
    int maxY = 0;
    for (const Stroke& s : glyph) maxY = std::max<int>(maxY, s.y);
    int top = 0;
    for (const BoardSegment& s : first) {
        // Size 50 gives a scale of 50 / 6 = 8 in whole numbers, so every offset from the point is
        // a multiple of 8.
        EXPECT_EQ((s.from.x - 100) % 8, 0);
        EXPECT_EQ((s.from.y - 100) % 8, 0);
        top = std::max<int>(top, std::max(s.from.y, s.to.y));
    }
    EXPECT_EQ(top, 100 + 8 * maxY);
}

TEST_F(TextItemTest, TurnedStrokesAreTheUnturnedOnesTurnedAboutThePoint)
{
    TextItem flat(200, 300, "R 12", 60);
    std::vector<BoardSegment> base = flat.textStrokes();
    for (int16_t angle = 1; angle < 4; ++angle) {
        TextItem turned(200, 300, "R 12", 60);
        turned.setText(nullptr, 60, angle);
        std::vector<BoardSegment> segs = turned.textStrokes();
        ASSERT_EQ(segs.size(), base.size());
        for (size_t i = 0; i < segs.size(); ++i) {
            BoardPoint p = base[i].from;
            // One quarter turn about (200, 300) maps (x, y) to (200 − (y − 300), 300 + (x − 200)).
            // It is applied angle times to the unturned point.
            for (int k = 0; k < angle; ++k) p = {int16_t(200 - (p.y - 300)), int16_t(300 + (p.x - 200))};
            EXPECT_EQ(segs[i].from, p) << "angle " << angle << " segment " << i;
        }
    }
}

TEST_F(TextItemTest, SmallSizeCollapsesOntoThePenPositions)
{
    // Size 5 gives a scale of 5 / 6 = 0, so every segment shrinks to the pen position: x 10 for
    // 'A', and 10 + 5 = 15 for 'B'.
    TextItem tiny(10, 10, "AB", 5);
    for (const BoardSegment& s : tiny.textStrokes()) {
        EXPECT_EQ(s.from, s.to);
        EXPECT_TRUE(s.from.x == 10 || s.from.x == 15);
        EXPECT_EQ(s.from.y, 10);
    }
}

TEST_F(TextItemTest, TextWithoutStringOrGlyphs)
{
    TextItem none(10, 20, nullptr, 50);
    EXPECT_TRUE(none.textStrokes().empty());
    EXPECT_EQ(none.text(), nullptr);
    // A missing string is written as empty quotes, not left out.
    EXPECT_EQ(written(none), "text { \n LEVEL 3\nposition 10 20\n50 0 \"\"\n}\n");

    // Characters the font has no glyph for draw nothing but still take their pitch.
    TextItem odd(0, 0, "\x01\xC8" "A", 60);
    TextItem plain(120, 0, "A", 60);
    EXPECT_EQ(odd.textStrokes(), plain.textStrokes());
}

TEST_F(TextItemTest, RotateFourTimesAndCopyKeepsAngle)
{
    TextItem text(100, 40, "X", 50);
    text.setText(nullptr, 50, 3);
    // Four quarter turns about any centre bring the point and the angle back to where they were.
    for (int i = 0; i < 4; ++i) text.rotateQuarter(-140, 60);
    EXPECT_EQ(text.x, 100);
    EXPECT_EQ(text.y, 40);
    EXPECT_EQ(text.angle, 3);

    currentLayer = 1;
    // copyBy puts the copy at the head of boardList; the checks then show that the globals it may
    // touch are as they were before.
    text.copyBy(0, 0);
    EXPECT_EQ(currentTextAngle, 0);
    EXPECT_EQ(currentLayer, 1);
    auto* copy = dynamic_cast<TextItem*>(boardList.head()->item.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->angle, 3);
    // The copy takes its layer from the source (3), not from currentLayer (1).
    EXPECT_EQ(copy->layer, 3);
    EXPECT_STREQ(copy->text(), "X");
    EXPECT_NE(copy->text(), text.text());  // the copy owns its own string
}

TEST_F(TextItemTest, WrittenWithTheBlankInsideTheQuotes)
{
    TextItem text(1000, 2000, "R 12", 50);
    EXPECT_EQ(written(text), "text { \n LEVEL 3\nposition 1000 2000\n50 0 \"R 12\"\n}\n");

    // An angle outside 0 to 3, as a file may give it, is written back as it was read.
    text.setText(nullptr, 50, -1);
    // The written angle is the raw stored value, not reduced modulo 4.
    EXPECT_EQ(written(text), "text { \n LEVEL 3\nposition 1000 2000\n50 -1 \"R 12\"\n}\n");
}

} // namespace
