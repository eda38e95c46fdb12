/*
 * Checks the far heap: how its size setting is read, and how farmalloc carves blocks out of the
 * free bytes.
 */
#include "platform/pc/FreeHeap.h"

#include <gtest/gtest.h>

namespace pc {
namespace {

TEST(FreeHeapTest, SettingIsReadAsDecimalBytesWithTheDefaultForAnythingElse)
{
    struct Case {
        const char* text;
        uint32_t bytes;
    };
    // Only plain decimal that fits is taken, "0" included; values above largestFreeHeap are held
    // at it.
    const Case cases[] = {{nullptr, 450000}, {"", 450000},     {"20000", 20000}, {"0", 0},
                          {"12x", 450000},   {"-5", 450000},   {"0x100", 450000},
                          {"99999999999999999999", 450000},    {"4000000000", largestFreeHeap}};
    for (const Case& c : cases)
        EXPECT_EQ(freeHeapFromEnvironment(c.text), c.bytes) << (c.text ? c.text : "(unset)");
}

TEST(FreeHeapTest, BlocksComeFromTheFreeBytesOnParagraphBoundaries)
{
    resetFreeHeap(1000);
    EXPECT_EQ(farcoreleft(), 1000u);
    FarBlock a = farmalloc(100);
    ASSERT_TRUE(a);
    EXPECT_EQ(a.address % 16, 0u);
    EXPECT_EQ(a.size, 100u);
    // 100 bytes use 112, rounded up to the next multiple of 16, so the next block starts at a +
    // 112.
    EXPECT_EQ(farcoreleft(), 1000u - 112);
    EXPECT_FALSE(farmalloc(889)); // more than is free
    // 888 is exactly what is left, so this block empties the heap.
    FarBlock b = farmalloc(888);
    ASSERT_TRUE(b);
    EXPECT_EQ(b.address, a.address + 112);
    EXPECT_EQ(b.bytes[0], 0); // host bytes are cleared
    EXPECT_EQ(farcoreleft(), 0u);
    // Puts the default size back for the tests that follow.
    resetFreeHeap(450000);
}

} // namespace
} // namespace pc
