/*
 * Checks the EGA colour numbering and the sixteen-entry palette. egaToRgb turns a six-bit colour
 * number into an RGB triple, and Palette stores such numbers, converts them through egaToRgb in
 * rgb, and restores its defaults on reset.
 */
#include "platform/pc/Palette.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

struct EgaCase {
    int number;
    Rgb rgb;
};

TEST(EgaColour, NumbersBecomeTheColoursOfTheirBits)
{
    // Bits 0, 1 and 2 add 170 to blue, green and red, and bits 3, 4 and 5 add 85. So 57 = 56 + 1
    // gives 85,85,255, and 20 = 16 + 4 gives red 170 and green 85.
    const EgaCase cases[] = {
        {0, {0, 0, 0}},        {1, {0, 0, 170}},      {2, {0, 170, 0}},     {4, {170, 0, 0}},
        {7, {170, 170, 170}},  {20, {170, 85, 0}},    {56, {85, 85, 85}},   {57, {85, 85, 255}},
        {62, {255, 255, 85}},  {63, {255, 255, 255}}, {8, {0, 0, 85}},      {16, {0, 85, 0}},
        {32, {85, 0, 0}},      {5, {170, 0, 170}},
    };
    for (const auto& c : cases) EXPECT_EQ(egaToRgb(c.number), c.rgb) << "EGA colour " << c.number;
}

TEST(Palette, DefaultsAreTheStandardSixteenAndResetRestoresThem)
{
    Palette p;
    // Entry 6 is 20 rather than 6, and entries 8 to 15 are 56 to 63.
    const int expected[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(p.entry(i), expected[i]);
    p.setEntry(1, 9);
    EXPECT_EQ(p.rgb(1), egaToRgb(9));
    // 68 & 63 = 4.
    p.setEntry(2, 64 + 4);  // only six bits are kept
    EXPECT_EQ(p.entry(2), 4);
    p.reset();
    EXPECT_EQ(p.entry(1), 1);
}

} // namespace
} // namespace pc
