/*
 * Tests VideoMemory's two layouts. In the planar one, each colour bit of a pixel goes to its own
 * plane at the same byte and bit. In the two-colour one, a single mono buffer uses the card's
 * banked row addresses. The tests also cover the planar write functions under a bit mask, clearing
 * on a mode change and ignoring pixels off the screen.
 */
#include "platform/pc/VideoMemory.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

TEST(VideoMemory, PlanarPixelSetsBitInEachPlaneOfItsColour)
{
    VideoMemory m;
    m.setMode(modes::vga640x480);
    m.setPixel(10, 3, 0b1010);  // planes 1 and 3
    // At 80 bytes a row, x 10 is in byte 1 at bit 0x80 >> 2.
    const int offset = 3 * 80 + 1;
    const uint8_t bit = 0x80 >> 2;
    EXPECT_EQ(m.plane(0)[offset], 0);
    EXPECT_EQ(m.plane(1)[offset], bit);
    EXPECT_EQ(m.plane(2)[offset], 0);
    EXPECT_EQ(m.plane(3)[offset], bit);
    EXPECT_EQ(m.pixel(10, 3), 10);
    EXPECT_EQ(m.pixel(11, 3), 0);
}

struct LayoutCase {
    VideoMode mode;
    int x, y;
    int offset;
};

TEST(VideoMemory, TwoColourScreensUseTheCardsBankedAddresses)
{
    // Hercules rows cycle through four 8192-byte banks by y mod 4, at 90 bytes a row. Row 347 = 4
    // * 86 + 3 is therefore bank 3, row 86. CGA uses two banks by y mod 2 at 80 bytes a row, so
    // row 199 is bank 1, row 99.
    const LayoutCase cases[] = {
        {modes::herc720x348, 0, 0, 0},
        {modes::herc720x348, 8, 1, 8192 + 1},
        {modes::herc720x348, 719, 347, 8192 * 3 + 90 * 86 + 89},
        {modes::herc720x348, 16, 4, 90 + 2},
        {modes::cga640x200, 0, 1, 8192},
        {modes::cga640x200, 639, 199, 8192 + 80 * 99 + 79},
        {modes::cga640x200, 24, 2, 80 + 3},
    };
    for (const auto& c : cases) {
        VideoMemory m;
        m.setMode(c.mode);
        EXPECT_EQ(m.byteOffset(c.x, c.y), c.offset);
        m.setPixel(c.x, c.y, 1);
        EXPECT_EQ(m.mono()[c.offset], 0x80 >> (c.x & 7)) << c.x << "," << c.y;
        EXPECT_EQ(m.pixel(c.x, c.y), 1);
    }
}

TEST(VideoMemory, PlanarWriteCombinesUnderTheBitMask)
{
    struct Case {
        int function;
        int expectedLeft;   // pixel 0 started as colour 5
        int expectedRight;  // pixel 7 is outside the mask
    };
    // Colour 12 is written over pixels of colour 5 (0101). Function 0x00 replaces it with 12, 0x08
    // gives 12 AND 5 = 4, 0x10 gives 12 OR 5 = 13, and 0x18 gives 12 XOR 5 = 9. Mask 0xFE leaves
    // pixel 7 unchanged.
    const Case cases[] = {{0x00, 12, 5}, {0x08, 4, 5}, {0x10, 13, 5}, {0x18, 9, 5}};
    for (const auto& c : cases) {
        VideoMemory m;
        m.setMode(modes::ega640x350);
        for (int x = 0; x < 8; ++x) m.setPixel(x, 0, 5);
        m.writePlanar(0, 0xFE, 12, c.function);
        EXPECT_EQ(m.pixel(0, 0), c.expectedLeft) << "function " << c.function;
        EXPECT_EQ(m.pixel(7, 0), c.expectedRight);
        const auto pixels = m.readPlanar(0);
        EXPECT_EQ(pixels[0], c.expectedLeft);
        EXPECT_EQ(pixels[7], 5);
    }
}

TEST(VideoMemory, ModeSetClearsAndIndicesFollowTheLayout)
{
    VideoMemory m;
    m.setMode(modes::cga640x200);
    m.setPixel(5, 1, 1);
    // Indices come one per pixel in row order, so entry 640 + 5 is pixel (5,1).
    auto idx = m.indices();
    ASSERT_EQ(idx.size(), 640u * 200u);
    EXPECT_EQ(idx[640 + 5], 1);
    EXPECT_EQ(idx[5], 0);
    m.setMode(modes::ega640x350);
    EXPECT_EQ(m.pixel(5, 1), 0);
    EXPECT_EQ(m.indices().size(), 640u * 350u);
}

TEST(VideoMemory, OutOfScreenPixelsAreIgnored)
{
    VideoMemory m;
    m.setMode(modes::ega640x350);
    m.setPixel(-1, 0, 15);
    m.setPixel(640, 0, 15);
    m.setPixel(0, 350, 15);
    EXPECT_EQ(m.pixel(-1, 0), 0);
    // Each rejected write must leave every byte of all four planes zero.
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < VideoMemory::planeSize; ++i) ASSERT_EQ(m.plane(k)[i], 0);
}

} // namespace
} // namespace pc
