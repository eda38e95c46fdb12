/*
 * Tests writeScreenshot, which writes the current video memory as a palette PNG, by reading each
 * file back with readPaletteImage and comparing indices and colours. A 16-colour mode gets 16
 * palette entries from pc::Palette::rgb, and the Hercules mode gets two. On failure
 * writeScreenshot returns false and fills error. Tests that write a file remove it afterwards.
 */
#include "platform/host/Screenshot.h"

#include "PngReader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace host {
namespace {

std::string tempPng(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

TEST(Screenshot, ColourScreenRoundTripsIndicesAndPalette)
{
    pc::VideoMemory memory;
    memory.setMode(pc::modes::ega640x350);
    // Row 7 cycles through all 16 indices, and the last pixel (639, 349) checks the far corner, so
    // any row or column offset in the writer shows in the comparison.
    for (int x = 0; x < 640; ++x) memory.setPixel(x, 7, x % 16);
    memory.setPixel(639, 349, 15);
    pc::Palette palette;
    // Two entries change from their defaults, so the PNG palette must follow this Palette object
    // and not a fixed table.
    palette.setEntry(1, 9);
    palette.setEntry(15, 36);
    const std::string path = tempPng("carvix_shot_colour.png");
    std::string error;
    ASSERT_TRUE(writeScreenshot(path, memory, palette, error)) << error;

    ::test::PaletteImage image;
    ASSERT_TRUE(::test::readPaletteImage(path, image));
    EXPECT_EQ(image.colourType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(image.bitDepth, 8);
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 350);
    // The whole pixel vector is compared, so indices() must give one byte per pixel in row order,
    // as the reader does.
    EXPECT_EQ(image.pixels, memory.indices());
    ASSERT_EQ(image.palette.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        const pc::Rgb rgb = palette.rgb(i);
        EXPECT_EQ(image.palette[i].red, rgb.r) << i;
        EXPECT_EQ(image.palette[i].green, rgb.g) << i;
        EXPECT_EQ(image.palette[i].blue, rgb.b) << i;
    }
    EXPECT_EQ(image.palette[15].red, 255);  // EGA 36: both red bits, nothing else
    EXPECT_EQ(image.palette[15].green, 0);
    std::filesystem::remove(path);
}

TEST(Screenshot, TwoColourScreenHasIndicesZeroAndOne)
{
    pc::VideoMemory memory;
    memory.setMode(pc::modes::herc720x348);
    memory.setPixel(719, 347, 1);
    memory.setPixel(1, 1, 1);
    const std::string path = tempPng("carvix_shot_herc.png");
    std::string error;
    ASSERT_TRUE(writeScreenshot(path, memory, pc::Palette{}, error)) << error;
    ::test::PaletteImage image;
    ASSERT_TRUE(::test::readPaletteImage(path, image));
    ASSERT_EQ(image.width, 720);
    ASSERT_EQ(image.height, 348);
    ASSERT_EQ(image.palette.size(), 2u);
    EXPECT_EQ(image.palette[0].red, 0);
    EXPECT_EQ(image.palette[1].red, 255);
    // 347 × 720 + 719 is the bottom-right pixel, and 720 + 1 is pixel (1, 1).
    EXPECT_EQ(image.pixels[347 * 720 + 719], 1);
    EXPECT_EQ(image.pixels[720 + 1], 1);
    int lit = 0;
    for (uint8_t p : image.pixels) lit += p;
    // Each index is 0 or 1, so the sum counts lit pixels; only the two set ones may be lit.
    EXPECT_EQ(lit, 2);
    std::filesystem::remove(path);
}

// The writer's own deflate: runs of every length around the match limits (1, 2, 3, 258, 259,
// longer), runs that cross row ends, and noise with hardly a run.
TEST(Screenshot, RunsAndLiteralsOfEveryKindDecodeToTheSameIndices)
{
    pc::VideoMemory memory;
    memory.setMode(pc::modes::vga640x480);
    // The fixed seed makes the noise half of the screen the same on every run.
    unsigned noise = 12345;
    int x = 0, y = 0, length = 1, colour = 0;
    const auto put = [&](int value) {
        memory.setPixel(x, y, value);
        if (++x == 640) x = 0, ++y;
    };
    // Run lengths go 1, 2, … 600, then back to 1, and each run takes the next of 16 colours so
    // neighbours differ. put wraps x at 640, so long runs cross row ends in the top 240 rows.
    while (y < 240) {
        for (int i = 0; i < length && y < 240; ++i) put(colour);
        colour = (colour + 1) % 16;
        length = length % 600 + 1;
    }
    while (y < 480) {
        noise = noise * 1103515245u + 12345u;
        // The index takes bits 16 to 19 of the generator state.
        put(int(noise >> 16) % 16);
    }
    pc::Palette palette;
    const std::string path = tempPng("carvix_shot_runs.png");
    std::string error;
    ASSERT_TRUE(writeScreenshot(path, memory, palette, error)) << error;
    ::test::PaletteImage image;
    ASSERT_TRUE(::test::readPaletteImage(path, image));
    EXPECT_EQ(image.pixels, memory.indices());
    std::filesystem::remove(path);
}

TEST(Screenshot, FailuresAreReported)
{
    pc::VideoMemory memory;
    std::string error;
    // Before setMode the memory has no graphics mode set, and writing must fail.
    EXPECT_FALSE(writeScreenshot(tempPng("carvix_text.png"), memory, pc::Palette{}, error));
    memory.setMode(pc::modes::vga640x480);
    EXPECT_FALSE(writeScreenshot("/nonexistent-dir/x.png", memory, pc::Palette{}, error));
    // The error text must name the path that could not be written.
    EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
}

} // namespace
} // namespace host
