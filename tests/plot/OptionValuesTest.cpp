#include "plot/OptionValues.h"

#include <gtest/gtest.h>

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
