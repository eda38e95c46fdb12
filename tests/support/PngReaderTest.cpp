// The PNG reader the screenshot tests rely on: indices packed several to a byte come back one a
// pixel, a picture that is not a palette one is refused as a screenshot and read as pixels.
#include "PngReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {
namespace {

std::string scratch(const std::string& name) { return ::testing::TempDir() + "png_reader_" + name; }

// Writes a palette picture of `colours` entries (libpng packs up to 16 entries into 4 bits a
// pixel, up to 4 into 2, up to 2 into 1).
void writePalettePicture(const std::string& path, int width, int height, int colours,
                         const std::vector<uint8_t>& indices)
{
    std::vector<uint8_t> map;
    for (int i = 0; i < colours; ++i) map.insert(map.end(), {uint8_t(i * 16), uint8_t(255 - i), uint8_t(i)});
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = unsigned(width);
    image.height = unsigned(height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = unsigned(colours);
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, indices.data(), 0, map.data())) << image.message;
}

TEST(PngReader, PackedIndicesComeBackOneAPixel)
{
    struct Case {
        int colours, bits;
    };
    for (const Case c : {Case{2, 1}, Case{4, 2}, Case{16, 4}, Case{40, 8}}) {
        const int width = 13, height = 5;  // rows that end inside a byte
        std::vector<uint8_t> indices;
        for (int i = 0; i < width * height; ++i) indices.push_back(uint8_t((i * 7 + i / width) % c.colours));
        const std::string path = scratch(std::to_string(c.colours) + ".png");
        writePalettePicture(path, width, height, c.colours, indices);

        PaletteImage image;
        ASSERT_TRUE(readPaletteImage(path, image)) << c.colours;
        EXPECT_EQ(image.bitDepth, c.bits) << c.colours;
        EXPECT_EQ(image.colourType, PNG_COLOR_TYPE_PALETTE);
        ASSERT_EQ(image.width, width);
        ASSERT_EQ(image.height, height);
        EXPECT_EQ(image.pixels, indices) << c.colours;
        ASSERT_EQ(image.palette.size(), std::size_t(c.colours));
        EXPECT_EQ(image.palette.back().red, uint8_t((c.colours - 1) * 16));
        EXPECT_EQ(image.palette.back().green, uint8_t(256 - c.colours));
        EXPECT_EQ(image.at(width - 1, height - 1), indices.back());
    }
}

TEST(PngReader, RectanglesAreCountedCornersIncludedAndNothingOutsideTheScreen)
{
    // Colour 1 on the left three columns, 0 elsewhere.
    const int width = 8, height = 4;
    std::vector<uint8_t> indices(width * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 3; ++x) indices[std::size_t(y * width + x)] = 1;
    const std::string path = scratch("columns.png");
    writePalettePicture(path, width, height, 2, indices);
    PaletteImage image;
    ASSERT_TRUE(readPaletteImage(path, image));
    EXPECT_EQ(image.count(0, 0, 2, 3, 1), 12);
    EXPECT_EQ(image.count(2, 1, 3, 1, 1), 1);
    EXPECT_TRUE(image.all(0, 0, 2, 3, 1));
    EXPECT_FALSE(image.all(0, 0, 3, 3, 1));
    EXPECT_EQ(image.at(-1, 0), -1);
    EXPECT_EQ(image.at(width, 0), -1);
    EXPECT_EQ(image.at(0, height), -1);
    EXPECT_EQ(image.count(-2, 0, 0, 0, 1), 1);  // only the pixel on the screen
}

TEST(PngReader, ATrueColourPictureIsNoScreenshotButReadsAsPixels)
{
    const uint8_t rgb[] = {255, 0, 0, 0, 0, 255};  // red, blue
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 1;
    image.format = PNG_FORMAT_RGB;
    const std::string path = scratch("rgb.png");
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, rgb, 0, nullptr));

    PaletteImage shot;
    EXPECT_FALSE(readPaletteImage(path, shot));
    EXPECT_TRUE(shot.pixels.empty());

    const Picture rgba = readPicture(path, PixelForm::rgba);
    EXPECT_EQ(rgba.error, "");
    EXPECT_EQ(rgba.pixels, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
    const Picture grey = readPicture(path, PixelForm::grey);
    ASSERT_EQ(grey.pixels.size(), 2u);
    EXPECT_GT(grey.pixels[0], grey.pixels[1]);  // red is lighter than blue
}

TEST(PngReader, AMissingFileIsReported)
{
    PaletteImage shot;
    EXPECT_FALSE(readPaletteImage(scratch("none.png"), shot));
    const Picture picture = readPicture(scratch("none.png"), PixelForm::rgba);
    EXPECT_NE(picture.error, "");
    EXPECT_TRUE(picture.pixels.empty());
}

} // namespace
} // namespace test
