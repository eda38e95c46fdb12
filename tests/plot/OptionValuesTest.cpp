#include "plot/OptionValues.h"

#include <gtest/gtest.h>

using plot::layerMaskValue;
using plot::originValue;
using plot::scaleValue;

namespace {

TEST(OptionValues, OriginKeepsTheLowSixteenBitsOfALong)
{
    const struct {
        const char* text;
        int origin;
    } cases[] = {
        {"250", 250}, {"  -40", -40}, {"+7", 7}, {"12abc", 12}, {"abc", 0}, {"", 0},
        {"32768", -32768}, {"65535", -1}, {"70000", 4464}, {"-70000", -4464},
        // Beyond a 32-bit long the value stops at the end of its range: 0x7FFFFFFF, 0x80000000.
        {"3000000000", -1}, {"-3000000000", 0}, {"99999999999999999999999", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(originValue(c.text), c.origin) << c.text;
}

TEST(OptionValues, ScalesAreDecimalRealNumbers)
{
    const struct {
        const char* text;
        float scale;
    } cases[] = {
        {"2", 2.0f}, {"0.5", 0.5f}, {" +1.25", 1.25f}, {".5", 0.5f}, {"3.", 3.0f}, {"-2", -2.0f},
        {"1e2", 100.0f}, {"2.5E-1", 0.25f}, {"4e", 4.0f}, {"4e+", 4.0f}, {"7x", 7.0f},
        // No decimal number: 0, as a scale that cannot be used, not a value read another way.
        {"abc", 0.0f}, {"", 0.0f}, {".", 0.0f}, {"-", 0.0f}, {"inf", 0.0f}, {"nan", 0.0f},
        {"0x10", 0.0f}, {"0X1p3", 0.0f},
    };
    for (const auto& c : cases) EXPECT_EQ(scaleValue(c.text), c.scale) << c.text;
}

TEST(OptionValues, LayerDigitsSetTheirBits)
{
    const struct {
        const char* digits;
        unsigned mask;
    } cases[] = {
        {"13", 0x000A}, {"0", 0x0001}, {"7", 0x0080}, {"01234567", 0x00FF}, {"89", 0x0300},
        {"", 0x0000}, {"2x", 0x0004}, {"33", 0x0008},
    };
    for (const auto& c : cases) EXPECT_EQ(layerMaskValue(c.digits), c.mask) << c.digits;
}

} // namespace
