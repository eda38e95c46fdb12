// The one-bit page: spans filled a word at a time agree with dot-by-dot drawing.
#include "platform/printer/PageDevice.h"
#include "platform/printer/PageRaster.h"

#include <gtest/gtest.h>

namespace printer::test {
namespace {

TEST(PageRaster, SpansAgreeWithSingleDots)
{
    struct Span {
        int x1, x2;
    };
    // The spans cover a single dot, whole and partial bytes at each end, a span starting at 64,
    // and the row's last dot. The span ending at 200 runs past the row.
    const Span spans[] = {{0, 0}, {0, 7}, {1, 6}, {7, 8}, {3, 200}, {0, 199}, {64, 127}, {5, 70}, {150, 199}, {199, 199}};
    for (const Span& s : spans) {
        // op 0 fills with ink, op 1 clears, and op 2 flips.
        for (int op = 0; op < 3; ++op) {
            PageRaster fast(200, 2);
            PageRaster slow(200, 2);
            // A background so that clearing and flipping show.
            for (int x = 0; x < 200; x += 3) {
                fast.setDot(x, 1, true);
                slow.setDot(x, 1, true);
            }
            // The span is cut at 199 so that the dot-by-dot loop stays inside the 200-dot row.
            const int x2 = std::min(s.x2, 199);
            if (op == 0) fast.fillSpan(s.x1, x2, 1, true);
            if (op == 1) fast.fillSpan(s.x1, x2, 1, false);
            if (op == 2) fast.flipSpan(s.x1, x2, 1);
            for (int x = s.x1; x <= x2; ++x) {
                if (op == 2)
                    slow.flipDot(x, 1);
                else
                    slow.setDot(x, 1, op == 0);
            }
            for (int x = 0; x < 200; ++x)
                ASSERT_EQ(fast.dot(x, 1), slow.dot(x, 1)) << "span " << s.x1 << ".." << x2 << " op " << op << " x " << x;
            // Row 0 must stay blank, showing that no span writes into the neighbouring row.
            EXPECT_TRUE(fast.rowBlank(0));
        }
    }
}

TEST(PageRaster, PaddingStaysBlank)
{
    PageRaster page(13, 1);
    page.fillSpan(0, 12, 0, true);
    // 13 dots take 2 bytes. 0xF8 sets dots 8 to 12 and leaves the three padding bits clear.
    EXPECT_EQ(page.rowBytes(), 2);
    EXPECT_EQ(page.row(0)[0], 0xFF);
    EXPECT_EQ(page.row(0)[1], 0xF8);
    page.flipSpan(0, 12, 0);
    // Flipping the same span again must leave the row blank, padding included.
    EXPECT_TRUE(page.blank());
}

TEST(PageDevice, ColourZeroIsPaperAndExclusiveOrFlipsInk)
{
    PageDevice page(PageFormat{100, 100, 1000, 500}, nullptr, 0xE0, FileDescriptor());
    ASSERT_EQ(page.width(), 100);
    ASSERT_EQ(page.height(), 50);
    // Any colour other than zero is ink and reads back as 1; colour 0 is paper.
    page.fillSpan(10, 20, 5, 14, gfx::WriteMode::copy);
    EXPECT_EQ(page.getPixel(15, 5), 1);
    page.setPixel(15, 5, 0, gfx::WriteMode::copy);
    EXPECT_EQ(page.getPixel(15, 5), 0);
    // Dot 15 was cleared to paper, so flipping 10 to 20 turns it back to ink while dot 14 goes
    // from ink to paper.
    page.fillSpan(10, 20, 5, 3, gfx::WriteMode::exclusiveOr);
    EXPECT_EQ(page.getPixel(15, 5), 1);
    EXPECT_EQ(page.getPixel(14, 5), 0);
    // Exclusive-or with paper changes nothing.
    page.fillSpan(0, 99, 5, 0, gfx::WriteMode::exclusiveOr);
    page.setPixel(15, 5, 0, gfx::WriteMode::exclusiveOr);
    EXPECT_EQ(page.getPixel(15, 5), 1);
    EXPECT_EQ(page.getPixel(14, 5), 0);
}

} // namespace
} // namespace printer::test
