/*
 * Checks the EMS driver: how its page count is read from the setting, and how handles allocate,
 * map, resize and release logical pages shown through the page frame. resetEms sets the page count
 * before each part, and 0 means no driver at all.
 */
#include "FreshProgram.h"
#include "platform/pc/EmsDriver.h"

#include <gtest/gtest.h>

#include <cstring>

namespace pc::ems {
namespace {

using EmsDriverTest = ::test::FreshProgramTest;

TEST_F(EmsDriverTest, SettingGivesPagesWithinRangeAndZeroMeansNoDriver)
{
    struct Case {
        const char* text;
        uint16_t pages;
    };
    // Anything but plain decimal digits gives 0, and counts above 2048 are held at 2048.
    const Case cases[] = {{nullptr, 0}, {"", 0},     {"16", 16},  {"2048", 2048},
                          {"5000", 2048}, {"-3", 0}, {"abc", 0}, {"12k", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(emsPagesFromEnvironment(c.text), c.pages) << (c.text ? c.text : "(unset)");

    // With no driver, the device name is not found and every call returns internalError.
    resetEms(0);
    EXPECT_FALSE(driverPresent());
    EXPECT_FALSE(deviceExists("EMMXXXX0"));
    uint16_t segment = 0, handle = 0;
    EXPECT_EQ(getPageFrame(segment), status::internalError);
    EXPECT_EQ(allocatePages(1, handle), status::internalError);

    resetEms(8);
    // The device name matches whatever its case, but only as a whole.
    EXPECT_TRUE(deviceExists("EMMXXXX0"));
    EXPECT_TRUE(deviceExists("emmxxxx0"));
    EXPECT_FALSE(deviceExists("EMMXXXX"));
    EXPECT_EQ(getPageFrame(segment), status::ok);
    EXPECT_EQ(segment, frameSegment);
}

TEST_F(EmsDriverTest, PagesAreAllocatedMappedReallocatedAndReleased)
{
    resetEms(10);
    uint16_t free = 0, total = 0, a = 0, b = 0;
    ASSERT_EQ(allocatePages(6, a), status::ok);
    ASSERT_EQ(getPageCounts(free, total), status::ok);
    EXPECT_EQ(free, 4);
    EXPECT_EQ(total, 10);
    EXPECT_EQ(allocatePages(5, b), status::moreThanFree);
    // 11 is over the total as well as over the free count, and moreThanTotal is the code that
    // comes back.
    EXPECT_EQ(allocatePages(11, b), status::moreThanTotal);
    EXPECT_EQ(allocatePages(0, b), status::zeroPages);
    ASSERT_EQ(allocatePages(4, b), status::ok);
    EXPECT_NE(a, b);

    // Each logical page keeps its own bytes; the frame shows the mapped one.
    for (uint16_t page = 0; page < 6; ++page) {
        ASSERT_EQ(mapPage(0, page, a), status::ok);
        std::memset(framePage(0), 'a' + page, pageSize);
    }
    // Writing page 3 of handle b leaves a's bytes alone: page 2 of a still shows 'c', which is 'a'
    // + 2.
    ASSERT_EQ(mapPage(0, 3, b), status::ok);
    std::memset(framePage(0), 'Z', pageSize);
    ASSERT_EQ(mapPage(0, 2, a), status::ok);
    EXPECT_EQ(framePage(0)[0], 'c');
    EXPECT_EQ(framePage(0)[pageSize - 1], 'c');
    // a has logical pages 0 to 5, and physical page 4 is past the frame.
    EXPECT_EQ(mapPage(0, 6, a), status::logicalPageOutOfRange);
    EXPECT_EQ(mapPage(4, 0, a), status::physicalPageOutOfRange);
    EXPECT_EQ(mapPage(0, 0, 77), status::invalidHandle);

    // Shrinking keeps the first pages; growing takes free pages only.
    uint16_t count = 3;
    ASSERT_EQ(reallocatePages(a, count), status::ok);
    EXPECT_EQ(mapPage(0, 3, a), status::logicalPageOutOfRange);
    ASSERT_EQ(mapPage(0, 1, a), status::ok);
    EXPECT_EQ(framePage(0)[5], 'b');
    getPageCounts(free, total);
    EXPECT_EQ(free, 3);
    count = 7;
    // Growing from 3 to 7 needs 4 more pages while only 3 are free (10 − 3 − 4); the call fails
    // and count comes back as the handle's current 3.
    EXPECT_EQ(reallocatePages(a, count), status::moreThanFree);
    EXPECT_EQ(count, 3);
    count = 6;
    ASSERT_EQ(reallocatePages(a, count), status::ok);

    EXPECT_EQ(openHandleCount(), 2);
    ASSERT_EQ(releasePages(a), status::ok);
    ASSERT_EQ(releasePages(b), status::ok);
    EXPECT_EQ(releasePages(b), status::invalidHandle);
    getPageCounts(free, total);
    EXPECT_EQ(free, 10);
    EXPECT_EQ(openHandleCount(), 0);
}

} // namespace
} // namespace pc::ems
