// Saved images: their size and format, and getImage / putImage / copyFromImage / copyIntoImage
// at every bit offset and with every raster function, on all three raster drivers.
#include "ScreenFixture.h"
#include "toolkit/SavedImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace toolkit::testing {
namespace {

// Each test runs once per raster driver named by the parameter, on a fresh screen built for that
// driver.
class RasterImageTest : public ::testing::TestWithParam<Driver> {
protected:
    // Building the screen fills the global rasterOps with the parameter's driver, so every
    // rasterOps call in a test goes to that driver.
    RasterScreen screen{GetParam()};

    std::vector<uint8_t> grab(int x1, int y1, int x2, int y2)
    {
        // Every byte starts as 0xCC, so a byte that getImage leaves unwritten shows up instead of
        // passing as a zero.
        std::vector<uint8_t> image(size_t(rasterOps.imageSize(x1, y1, x2, y2)), 0xCC);
        rasterOps.getImage(x1, y1, x2, y2, image.data());
        return image;
    }
};

TEST_P(RasterImageTest, ImageSizeCountsPlanesRowsBytesAndOneSpareByte)
{
    const int planes = screen.planar() ? 4 : 1;
    // The size is planes × rows × bytes per row, plus 5 header bytes and one spare. Here 10
    // columns need 2 bytes and there are 2 rows, so a planar screen gives 4 × 4 + 6 = 22.
    EXPECT_EQ(rasterOps.imageSize(0, 0, 9, 1), planes * 2 * 2 + 6);
    EXPECT_EQ(rasterOps.imageSize(5, 5, 5, 5), planes * 1 * 1 + 6);
    EXPECT_EQ(rasterOps.imageSize(0, 0, 15, 0), planes * 1 * 2 + 6);
    // The full 640 × 200 area is 80 bytes by 200 rows per plane.
    EXPECT_EQ(rasterOps.imageSize(0, 0, 639, 199), planes * 200 * 80 + 6);
}

TEST_P(RasterImageTest, GetImageWritesTheHeaderAndClearsBitsRightOfTheMask)
{
    screen.video().clear();
    for (int x = 0; x < 40; ++x) rasterOps.putPixel(x, 3, 15);
    const auto image = grab(3, 3, 12, 4);  // 10 pixels across, 2 rows
    // Both header words are 2 here: two rows, and two bytes per row. Byte 4 holds the mask of the
    // last byte, and 0xC0 keeps the 2 columns past the first 8.
    EXPECT_EQ(image[0] | image[1] << 8, 2);
    EXPECT_EQ(image[2] | image[3] << 8, 2);
    EXPECT_EQ(image[4], 0xC0);
    // Last plane stored (plane 0, or the only one): row 0 lit in all 10 columns, nothing beyond.
    const int planes = screen.planar() ? 4 : 1;
    // Plane data follows the 5 header bytes at 4 bytes per plane (2 rows × 2 bytes), so the last
    // plane starts at 5 + (planes − 1) × 4. Colour 15 lights every plane, so this plane carries
    // the line.
    const uint8_t* plane0 = image.data() + 5 + (planes - 1) * 4;
    EXPECT_EQ(plane0[0], 0xFF);
    // Screen columns 13 and 14 are lit too, yet their bits read 0: bits right of the mask are
    // cleared, not copied.
    EXPECT_EQ(plane0[1], 0xC0);
    EXPECT_EQ(plane0[2], 0x00);
    EXPECT_EQ(plane0[3], 0x00);
}

// The plane order of saved images, which only the 16-colour screens have.
class PlanarImageTest : public RasterImageTest {};

TEST_P(PlanarImageTest, ImagesStorePlaneThreeFirst)
{
    screen.video().clear();
    rasterOps.putPixel(0, 0, 8);  // plane 3 only
    const auto image = grab(0, 0, 7, 0);
    // With one row of 8 pixels each plane takes one byte, so bytes 5 to 8 are the planes in stored
    // order, and only the first of them holds the pixel.
    EXPECT_EQ(image[5], 0x80);
    EXPECT_EQ(image[6], 0x00);
    EXPECT_EQ(image[7], 0x00);
    EXPECT_EQ(image[8], 0x00);
    EXPECT_EQ(rasterOps.getImagePixel(0, 0, image.data()), 8);
}

// Bit 0x80 inverts the image colour within colourMask, then bits 0x18 choose replace, AND, OR or
// XOR with the old pixel. For old 10, value 6 and mode 0x98, the value becomes 9 and the result is
// 10 ^ 9 = 3.
int combine(int old, int value, int mode, int colourMask)
{
    if (mode & 0x80) value = ~value & colourMask;
    switch (mode & 0x18) {
    case 0x08: return old & value;
    case 0x10: return old | value;
    case 0x18: return old ^ value;
    default: return value;
    }
}

TEST_P(RasterImageTest, PutImageAtEveryBitOffsetWithEveryFunction)
{
    const int mask = screen.colourMask();
    for (int from = 0; from < 8; ++from) {
        for (int to = 0; to < 8; ++to) {
            // 8 source offsets × 8 destination offsets × 6 functions make 384 cases.
            for (int mode : {0x00, 0x08, 0x10, 0x18, 0x80, 0x98}) {
                screen.scramble(uint32_t(from * 64 + to * 8 + mode));
                // 13 columns span two bytes at bit offset 0 and three bytes at offset 7.
                const int sx = 40 + from, sy = 10, w = 13, h = 3;
                const auto image = grab(sx, sy, sx + w - 1, sy + h - 1);
                const int dx = 200 + to, dy = 30;
                // The checked frame reaches one row above and below the rectangle and 9 columns
                // past each side, so a write that spills into a neighbouring byte fails.
                std::vector<int> before;
                for (int y = dy - 1; y <= dy + h; ++y)
                    for (int x = dx - 9; x <= dx + w + 8; ++x) before.push_back(rasterOps.getPixel(x, y));
                rasterOps.putImage(dx, dy, image.data(), mode);
                int i = 0;
                for (int y = dy - 1; y <= dy + h; ++y)
                    for (int x = dx - 9; x <= dx + w + 8; ++x, ++i) {
                        const bool inside = x >= dx && x < dx + w && y >= dy && y < dy + h;
                        const int expected =
                            inside ? combine(before[i], rasterOps.getImagePixel(x - dx, y - dy, image.data()),
                                             mode, mask)
                                   : before[i];
                        // ASSERT stops at the first wrong pixel, so a broken case reports once
                        // rather than for every pixel.
                        ASSERT_EQ(rasterOps.getPixel(x, y), expected)
                            << "from " << from << " to " << to << " mode " << mode << " at " << x << "," << y;
                    }
                // The image holds the source rectangle, which the put left alone.
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        ASSERT_EQ(rasterOps.getImagePixel(x, y, image.data()), rasterOps.getPixel(sx + x, sy + y));
            }
        }
    }
}

TEST_P(RasterImageTest, GetThenPutReplaceRestoresTheScreen)
{
    for (int offset = 0; offset < 8; ++offset) {
        screen.scramble(uint32_t(offset));
        // The rectangle is 31 columns by 10 rows and moves one bit per pass, so each alignment
        // within a byte is tried.
        const auto image = grab(100 + offset, 20, 130 + offset, 29);
        std::vector<int> before;
        for (int x = 100 + offset; x <= 130 + offset; ++x) before.push_back(rasterOps.getPixel(x, 25));
        // The line runs past both ends of the rectangle, but only the columns inside it are
        // checked afterwards.
        rasterOps.drawLine(90, 25, 150, 25, 5);  // disturb the row
        // Function 0 is replace, so the put must bring back each pixel exactly.
        rasterOps.putImage(100 + offset, 20, image.data(), 0);
        for (int x = 100 + offset, i = 0; x <= 130 + offset; ++x, ++i)
            ASSERT_EQ(rasterOps.getPixel(x, 25), before[i]) << "offset " << offset;
    }
}

TEST_P(RasterImageTest, CopyFromImageAtEveryOffsetMatchesTheSource)
{
    screen.scramble();
    const auto source = grab(17, 5, 57, 14);
    for (int offset = 0; offset < 8; ++offset) {
        // The coordinates are within the source image. 11 columns by 5 rows give 2 bytes per row
        // and a last mask of 0xE0, which is 3 bits.
        const int x1 = 3 + offset, y1 = 2, x2 = x1 + 10, y2 = 6;
        std::vector<uint8_t> part(size_t(rasterOps.imageSize(x1, y1, x2, y2)), 0xCC);
        rasterOps.copyFromImage(x1, y1, x2, y2, part.data(), source.data());
        const auto h = SavedImageHeader::read(part.data());
        EXPECT_EQ(h.rows, 5);
        EXPECT_EQ(h.bytesPerRow, 2);
        EXPECT_EQ(h.lastMask, 0xE0);
        for (int y = 0; y <= y2 - y1; ++y)
            for (int x = 0; x < 16; ++x) {
                // Columns 11 to 15 lie past the mask and must read 0, even though the buffer
                // started as 0xCC.
                const int expected = x <= x2 - x1 ? rasterOps.getImagePixel(x1 + x, y1 + y, source.data()) : 0;
                ASSERT_EQ(rasterOps.getImagePixel(x, y, part.data()), expected) << offset << " " << x << "," << y;
            }
    }
}

TEST_P(RasterImageTest, CopyIntoImageAtEveryOffsetWritesOnlyTheRectangle)
{
    for (int offset = 0; offset < 8; ++offset) {
        screen.scramble(uint32_t(100 + offset));
        auto destination = grab(0, 0, 36, 9);  // 37 columns: the last byte holds 5 valid bits
        // The untouched copy supplies the expected pixels outside the written rectangle.
        const auto original = destination;
        const auto source = grab(300, 50, 310, 53);
        const int px = 2 + offset + 16, py = 4;  // reaches past the destination's right edge
        rasterOps.copyIntoImage(px, py, source.data(), destination.data());
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 40; ++x) {
                const bool inside = x >= px && x <= px + 10 && y >= py && y <= py + 3 && x <= 36;
                // Columns 37 to 39 are the padding bits of each row's last byte and must stay 0.
                const int expected = x > 36 ? 0
                                   : inside ? rasterOps.getImagePixel(x - px, y - py, source.data())
                                            : rasterOps.getImagePixel(x, y, original.data());
                ASSERT_EQ(rasterOps.getImagePixel(x, y, destination.data()), expected)
                    << "offset " << offset << " at " << x << "," << y;
            }
    }
}

// Each instance is named by driverName, so a failure shows which driver it came from.
INSTANTIATE_TEST_SUITE_P(Drivers, RasterImageTest,
                         ::testing::Values(Driver::planar, Driver::hercules, Driver::cga),
                         [](const auto& info) { return driverName(info.param); });
// Only the planar driver stores several planes, so the plane order is checked there alone.
INSTANTIATE_TEST_SUITE_P(Drivers, PlanarImageTest, ::testing::Values(Driver::planar),
                         [](const auto& info) { return driverName(info.param); });

} // namespace
} // namespace toolkit::testing
