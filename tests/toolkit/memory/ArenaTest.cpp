#include "MemoryFixture.h"

#include "toolkit/memory/Poison.h"

#include <vector>

namespace toolkit::testing {
namespace {

using ArenaTest = MemoryFixture;

TEST_F(ArenaTest, SetUpTakesTheFreeHeapAndLeavesTheZoneAsFirstEntry)
{
    uint32_t before = pc::farcoreleft();
    ASSERT_EQ(before, 450000u);
    ArenaAddress first = allocRecord(10);

    // The arena is the free heap less 16 bytes; the table end is rounded down to 16.
    EXPECT_EQ(arena.block.size, 450000u - 16);
    EXPECT_EQ(arena.tableEnd.value % 16, 0u);
    EXPECT_LE(arena.tableEnd.value, arena.arenaStart.value + arena.block.size);
    EXPECT_GT(arena.tableEnd.value + 16, arena.arenaStart.value + arena.block.size);
    EXPECT_LT(pc::farcoreleft(), 100u);

    // The first record comes from the zone; the one byte that keeps the zone apart sits at 12000.
    EXPECT_EQ(first, arena.arenaStart);
    EXPECT_EQ(arena.top, arena.arenaStart + 12001);
    ASSERT_EQ(freeTableCount(), 1u);
    EXPECT_EQ(freeTableEntry(0).start, arena.arenaStart + 10);
    EXPECT_EQ(freeTableEntry(0).end, arena.arenaStart + 12000);
    // The table's entry is stored at the table end, in eight bytes {start, end}.
    EXPECT_EQ(arenaLong(ArenaAddress(arena.tableEnd.value - 8)), (arena.arenaStart + 10).value);
    EXPECT_EQ(arenaLong(ArenaAddress(arena.tableEnd.value - 4)), (arena.arenaStart + 12000).value);
}

TEST_F(ArenaTest, RecordsFillTheZoneBeforeTheTopAndImagesNeverStartInIt)
{
    ArenaAddress a = allocRecord(11000);
    ArenaAddress b = allocRecord(1000); // exactly the rest of the zone: the entry goes
    EXPECT_EQ(a, arena.arenaStart);
    EXPECT_EQ(b, arena.arenaStart + 11000);
    EXPECT_EQ(freeTableCount(), 0u);
    ArenaAddress c = allocRecord(5);
    EXPECT_EQ(c, arena.arenaStart + 12001); // from the top

    // With the zone free again and the top used up, an image smaller than the zone is not served
    // from the zone.
    freeBlock(a, 11000);
    freeBlock(b, 1000);
    ASSERT_EQ(freeTableCount(), 1u);
    ASSERT_NE(allocImage(roomAtTop()), nullAddress);
    EXPECT_EQ(largestImageBlock(), 0u);
    EXPECT_EQ(allocImage(100), nullAddress);
    EXPECT_EQ(allocRecord(100), arena.arenaStart); // a record still fits there
}

TEST_F(ArenaTest, ImageOfExactlyTheRoomComesFromTheTopOneByteMoreFromTheTable)
{
    setUpArena();
    uint32_t room = roomAtTop();
    ArenaAddress top = arena.top;
    ArenaAddress whole = allocImage(room);
    EXPECT_EQ(whole, top);
    EXPECT_EQ(arena.top, handOutLimit());
    EXPECT_EQ(largestImageBlock(), 0u);
    freeBlock(whole, room);
    EXPECT_EQ(arena.top, top);

    // A free block above the zone, then a request one byte larger than the top's room.
    ArenaAddress x = allocImage(5000);
    ArenaAddress keep = allocImage(1);
    freeBlock(x, 5000);
    room = roomAtTop();
    ArenaAddress filler = allocImage(room - 4000);
    ASSERT_NE(filler, nullAddress);
    EXPECT_EQ(largestImageBlock(), 5000u);
    EXPECT_EQ(allocImage(4001), x); // one byte more than the top's room: the free block
    EXPECT_EQ(freeTableEntry(freeTableCount() - 1).start, x + 4001);
    EXPECT_EQ(allocImage(5000), nullAddress); // neither: no handler, null
    (void)keep;
}

TEST_F(ArenaTest, FreeingJustBelowTheTopLowersItWithoutAnEntry)
{
    setUpArena();
    ArenaAddress top = arena.top;
    ArenaAddress a = allocImage(300);
    ArenaAddress b = allocImage(200);
    freeBlock(b, 200);
    EXPECT_EQ(arena.top, a + 300);
    EXPECT_EQ(freeTableCount(), 1u); // only the zone
    freeBlock(a, 300);
    EXPECT_EQ(arena.top, top);

    // A block freed below a free block that reaches the top takes that block with it to the top.
    a = allocImage(300);
    b = allocImage(200);
    freeBlock(a, 300);
    EXPECT_EQ(freeTableCount(), 2u);
    freeBlock(b, 200);
    EXPECT_EQ(arena.top, top);
    EXPECT_EQ(freeTableCount(), 1u);
}

TEST_F(ArenaTest, NeighboursFreedInAnyOrderLeaveOneMergedEntry)
{
    const std::vector<std::vector<int>> orders = {
        {0, 1, 2}, {2, 1, 0}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}};
    for (const auto& order : orders) {
        startHeap(450000);
        setUpArena();
        ArenaAddress blocks[3] = {allocImage(100), allocImage(60), allocImage(40)};
        allocImage(8); // keeps the three from the top
        for (int i : order)
            freeBlock(blocks[i], i == 0 ? 100 : i == 1 ? 60 : 40);
        ASSERT_EQ(freeTableCount(), 2u) << order[0] << order[1] << order[2];
        EXPECT_EQ(freeTableEntry(1).start, blocks[0]);
        EXPECT_EQ(freeTableEntry(1).end, blocks[0] + 200);
        // The merged block serves an image of the whole size.
        ASSERT_NE(allocImage(roomAtTop()), nullAddress);
        EXPECT_EQ(allocImage(200), blocks[0]);
    }
}

TEST_F(ArenaTest, TableEntriesStayInAddressOrderAndLowerTheLimitAsTheyGrow)
{
    setUpArena();
    std::vector<ArenaAddress> blocks;
    for (int i = 0; i < 1200; ++i)
        blocks.push_back(allocImage(16));
    allocImage(1);
    // Free every other block, from the highest down, so each entry goes in front of the others.
    for (int i = 1198; i >= 0; i -= 2)
        freeBlock(blocks[i], 16);
    ASSERT_EQ(freeTableCount(), 601u); // and the zone
    for (uint32_t i = 1; i < freeTableCount(); ++i)
        EXPECT_LT(freeTableEntry(i - 1).start, freeTableEntry(i).start);
    EXPECT_EQ(freeTableEntry(1).start, blocks[0]);
    // 601 entries take 4808 bytes: more than the 4000-byte reserve, so the table start is the limit.
    EXPECT_EQ(arena.tableStart.value, arena.tableEnd.value - 601 * 8);
    EXPECT_EQ(handOutLimit(), arena.tableStart);
}

int handlerCalls = 0;
uint32_t handlerSize = 0;
ArenaAddress spare;
uint32_t spareSize = 0;

int freeSpareAndRetry(uint32_t size)
{
    ++handlerCalls;
    handlerSize = size;
    if (spare.isNull())
        return 0;
    freeBlock(spare, spareSize);
    spare = nullAddress;
    return retryAllocation;
}

TEST_F(ArenaTest, OutOfMemoryHandlerIsAskedAndARetryFindsTheFreedMemory)
{
    setUpArena();
    outOfMemoryHandler = freeSpareAndRetry;
    handlerCalls = 0;
    spareSize = roomAtTop() - 10;
    spare = allocImage(spareSize);
    ASSERT_NE(spare, nullAddress);
    ArenaAddress expected = spare;

    ArenaAddress image = allocImage(2000);
    EXPECT_EQ(handlerCalls, 1);
    EXPECT_EQ(handlerSize, 2000u);
    EXPECT_EQ(image, expected);

    // Nothing left to give: the handler declines and the record allocation gives null.
    ArenaAddress rest = allocImage(roomAtTop());
    ASSERT_NE(rest, nullAddress);
    handlerCalls = 0;
    EXPECT_EQ(allocRecord(20000), nullAddress);
    EXPECT_EQ(handlerCalls, 1);
    EXPECT_EQ(handlerSize, 20000u);
}

TEST_F(ArenaTest, FreeingWhatIsNotHandedOutEndsTheProgram)
{
    setUpArena();
    ArenaAddress a = allocImage(100);
    allocImage(100);
    freeBlock(a, 100);
    EXPECT_EXIT(freeBlock(a, 100), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(freeBlock(a + 50, 10), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(freeBlock(arena.top, 10), ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(freeBlock(arena.arenaStart + 20, 10), ::testing::ExitedWithCode(1), ""); // in the zone
    EXPECT_EXIT(arenaBytes(arena.tableEnd + 100, 1), ::testing::ExitedWithCode(1), "");
    freeBlock(nullAddress, 100); // a null address does nothing
    EXPECT_EQ(freeTableCount(), 2u);
}

TEST_F(ArenaTest, ArenaThatCannotBeTakenEndsWithStatus253)
{
    startHeap(10); // less than the 16 bytes kept back
    EXPECT_EXIT(allocRecord(1), ::testing::ExitedWithCode(253), "");
    startHeap(450000);
    maximumArenaSize = 20000;
    allocRecord(1);
    EXPECT_EQ(arena.block.size, 20000u);
}

TEST_F(ArenaTest, FreeTableOverflowEndsWithStatus0)
{
    // Entry limit: 8192 separate free blocks cannot be kept.
    startHeap(300000);
    recordZoneSize = 0;
    setUpArena();
    std::vector<ArenaAddress> blocks;
    for (int i = 0; i < 2 * 8192; ++i)
        blocks.push_back(allocImage(1));
    allocImage(1);
    for (int i = 0; i < 2 * 8191; i += 2)
        freeBlock(blocks[i], 1);
    EXPECT_EQ(freeTableCount(), 8191u);
    EXPECT_EXIT(freeBlock(blocks[2 * 8191], 1), ::testing::ExitedWithCode(0), "");

    // The table may not grow below the top: with no reserve and the top at the table start, the
    // first entry has no room.
    startHeap(50000);
    recordZoneSize = 0;
    tableReserve = 0;
    setUpArena();
    ArenaAddress a = allocImage(100);
    allocImage(roomAtTop());
    EXPECT_EQ(arena.top, arena.tableStart);
    EXPECT_EXIT(freeBlock(a, 100), ::testing::ExitedWithCode(0), "");
}

TEST_F(ArenaTest, SwapBlocksExchangesContentsOfAnyLength)
{
    for (uint32_t length : {0u, 1u, 2u, 7u, 70001u}) {
        startHeap(450000);
        ArenaAddress a = allocImage(length + 1);
        ArenaAddress b = allocImage(length + 1);
        uint8_t* pa = arenaBytes(a, length + 1);
        uint8_t* pb = arenaBytes(b, length + 1);
        for (uint32_t i = 0; i <= length; ++i) {
            pa[i] = uint8_t(i * 7 + 1);
            pb[i] = uint8_t(i * 13 + 2);
        }
        swapBlocks(a, b, length);
        for (uint32_t i = 0; i < length; ++i) {
            ASSERT_EQ(pa[i], uint8_t(i * 13 + 2)) << length << " " << i;
            ASSERT_EQ(pb[i], uint8_t(i * 7 + 1)) << length << " " << i;
        }
        EXPECT_EQ(pa[length], uint8_t(length * 7 + 1)); // the byte after stays
        EXPECT_EQ(pb[length], uint8_t(length * 13 + 2));
    }
}

#pragma pack(push, 1)
struct SampleRecord {
    uint16_t id;
    uint32_t link;
    uint8_t flag;
};
#pragma pack(pop)

TEST_F(ArenaTest, RecordsReadBackInPlaceAndByCopyAtOddAddresses)
{
    allocRecord(3); // the next record starts at an odd address
    ArenaAddress r = allocRecord(sizeof(SampleRecord));
    recordAt<SampleRecord>(r) = {0x1234, 0xDEADBEEF, 1};
    SampleRecord copy = loadRecord<SampleRecord>(r);
    // Fields of a packed record are read by value: a reference to one may be misaligned.
    EXPECT_EQ(+copy.id, 0x1234);
    EXPECT_EQ(+copy.link, 0xDEADBEEFu);
    EXPECT_EQ(arenaWord(r), 0x1234);
    EXPECT_EQ(arenaLong(r + 2), 0xDEADBEEFu);
    copy.flag = 9;
    storeRecord(r, copy);
    EXPECT_EQ(arenaBytes(r + 6, 1)[0], 9);
}

TEST_F(ArenaTest, StaleUseOfAFreedBlockIsCaughtInTheSanitizerBuild)
{
    if (!poisoningEnabled)
        GTEST_SKIP() << "freed blocks are marked only in the sanitizer build";
    ArenaAddress r = allocRecord(32);
    ArenaAddress img = allocImage(64);
    allocImage(1);
    arenaBytes(img, 64)[63] = 1; // in use: fine
    freeBlock(r, 32);
    freeBlock(img, 64);
    EXPECT_DEATH(
        {
            volatile uint64_t stale = loadRecord<uint64_t>(r);
            (void)stale;
        },
        "use-after-poison");
    EXPECT_DEATH(arenaBytes(img, 64)[10] = 1, "use-after-poison");
    // Handed out again, the memory is usable.
    ArenaAddress again = allocRecord(32);
    ASSERT_EQ(again, r);
    storeRecord<uint64_t>(again, 7);
    EXPECT_EQ(loadRecord<uint64_t>(again), 7u);
}

} // namespace
} // namespace toolkit::testing
