#include "MemoryFixture.h"

#include "platform/dos/Drives.h"
#include "platform/dos/Files.h"
#include "platform/pc/EmsDriver.h"
#include "toolkit/memory/VirtualMemory.h"
#include "toolkit/memory/VmStores.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace toolkit::testing {
namespace {

std::vector<int> handlerCodes;
void recordVmError(int code) { handlerCodes.push_back(code); }

class VirtualMemoryTest : public MemoryFixture {
protected:
    void SetUp() override
    {
        MemoryFixture::SetUp();
        char pattern[] = "/tmp/carvix-vm-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        std::filesystem::create_directories(root_ / "c" / "Work");
        std::filesystem::create_directories(root_ / "d");
        dos::resetDrives("C=" + (root_ / "c").string() + ";D=" + (root_ / "d").string());
        pc::ems::resetEms(0);
        handlerCodes.clear();
        vmErrorHandler = recordVmError;
    }

    void TearDown() override
    {
        // The swap file goes with the memory manager, before its directory.
        ::test::resetAllGlobals();
        std::filesystem::remove_all(root_);
    }

    // An image of `size` bytes in the arena with a pattern of its own.
    ArenaAddress image(uint32_t size, uint8_t seed)
    {
        ArenaAddress a = allocImage(size);
        uint8_t* p = arenaBytes(a, size);
        for (uint32_t i = 0; i < size; ++i)
            p[i] = uint8_t(i * 31 + seed);
        return a;
    }

    bool sameBytes(ArenaAddress a, ArenaAddress b, uint32_t size)
    {
        return std::memcmp(arenaBytes(a, size), arenaBytes(b, size), size) == 0;
    }

    std::vector<uint8_t> hostFile(const std::filesystem::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path root_;
};

TEST_F(VirtualMemoryTest, BlocksGoToTheSwapFileWithCheckedHeadersAndComeBack)
{
    ArenaAddress a = image(1000, 1);
    ArenaAddress b = image(40000, 2); // more than one piece of the file
    uint32_t ha = vmStore(a, 1000);
    uint32_t hb = vmStore(b, 40000);
    EXPECT_EQ(vmStatus, 0);
    EXPECT_EQ(ha, 0u);
    EXPECT_EQ(hb, 1025u); // 1000 rounds to 1008, plus 16, and one byte more
    EXPECT_STREQ(swapFilePath(), "C:\\VIRTRAM.$$$");

    std::vector<uint8_t> file = hostFile(root_ / "c" / "VIRTRAM.$$$");
    ASSERT_GE(file.size(), 1025u + 16 + 40000);
    const uint8_t header[16] = {0x00, 0x04, 0, 0, 0xE8, 0x03, 0, 0, 'V', 'I', 'R', 'T', 0, 0, 0, 0};
    uint16_t sum = 0;
    for (int i = 0; i < 14; ++i)
        sum = uint16_t(sum + header[i]);
    EXPECT_TRUE(std::equal(header, header + 14, file.begin()));
    EXPECT_EQ(file[14] | file[15] << 8, sum);
    EXPECT_TRUE(std::equal(file.begin() + 16, file.begin() + 1016, arenaBytes(a, 1000)));

    ArenaAddress back = allocImage(40000);
    vmRead(back, hb);
    EXPECT_TRUE(sameBytes(back, b, 40000));
    vmRead(back, ha);
    EXPECT_TRUE(sameBytes(back, a, 1000));
    EXPECT_TRUE(handlerCodes.empty());

    vmFree(hb);
    vmFree(ha);
    EXPECT_EQ(diskStoreView().endPosition, 0u);
    EXPECT_EQ(diskStoreView().blockCount, 0u);
    closeStores();
    EXPECT_FALSE(std::filesystem::exists(root_ / "c" / "VIRTRAM.$$$"));
}

TEST_F(VirtualMemoryTest, FreedBlocksAreReusedAndMergedAndTheEndComesBack)
{
    ArenaAddress src = image(300, 3);
    uint32_t h1 = vmStore(src, 100); // length 128, occupies 129 bytes
    uint32_t h2 = vmStore(src, 100);
    uint32_t h3 = vmStore(src, 100);
    ASSERT_EQ(h1, 0u);
    ASSERT_EQ(h2, 129u);
    ASSERT_EQ(h3, 258u);
    vmFree(h2);
    vmFree(h1);
    EXPECT_EQ(diskStoreView().blockCount, 2u); // the two free blocks merged into one
    EXPECT_EQ(diskStoreView().freeBlockCount, 1u);

    uint32_t h4 = vmStore(src, 200); // length 224 fits in the merged 258 bytes
    EXPECT_EQ(h4, 0u);
    EXPECT_EQ(diskStoreView().endPosition, 387u);
    ArenaAddress back = allocImage(300);
    vmRead(back, h4);
    EXPECT_TRUE(sameBytes(back, src, 200));

    // Freeing the highest block drops it and the free rest below it.
    vmFree(h3);
    EXPECT_EQ(diskStoreView().endPosition, 225u);
    EXPECT_EQ(diskStoreView().blockCount, 1u);
    vmFree(h4);
    EXPECT_EQ(diskStoreView().endPosition, 0u);
    EXPECT_TRUE(handlerCodes.empty());
}

TEST_F(VirtualMemoryTest, FreeingTwiceOrAnUnknownHandleIsStatus189)
{
    ArenaAddress src = image(64, 4);
    uint32_t h = vmStore(src, 64);
    vmStore(src, 64);
    vmFree(h);
    EXPECT_EQ(vmStatus, 0);
    vmFree(h);
    EXPECT_EQ(vmStatus, vmError::noSuchBlock);
    vmFree(12345);
    EXPECT_EQ(vmStatus, vmError::noSuchBlock);
    vmFree(emsHandleBit); // there is no EMS store
    EXPECT_EQ(vmStatus, vmError::noSuchBlock);
    EXPECT_EQ(handlerCodes, (std::vector<int>{3, 3, 3}));
    // Reading a freed block would give back what is no longer there.
    handlerCodes.clear();
    ArenaAddress back = allocImage(64);
    vmRead(back, h);
    EXPECT_EQ(vmStatus, vmError::noSuchBlock);
    EXPECT_EQ(handlerCodes, (std::vector<int>{1}));
}

TEST_F(VirtualMemoryTest, EmsBlocksCarryBit31AndFillTheStoreBeforeTheSwapFile)
{
    pc::ems::resetEms(2); // 32768 bytes
    ArenaAddress a = image(20000, 5);
    ArenaAddress b = image(20000, 6);
    uint32_t ha = vmStore(a, 20000);
    EXPECT_EQ(ha, emsHandleBit);
    EXPECT_TRUE(emsStoreView().exists);
    EXPECT_FALSE(diskStoreView().exists);
    uint16_t free = 99, total = 0;
    pc::ems::getPageCounts(free, total);
    EXPECT_EQ(free, 0); // the store took every unallocated page

    // The EMS store cannot grow: the next block goes to the swap file, bit 31 clear.
    uint32_t hb = vmStore(b, 20000);
    EXPECT_EQ(vmStatus, 0);
    EXPECT_EQ(hb, 0u);
    EXPECT_TRUE(diskStoreView().exists);
    EXPECT_EQ(emsStatus, pc::ems::status::moreThanFree);

    ArenaAddress back = allocImage(20000);
    vmRead(back, ha);
    EXPECT_TRUE(sameBytes(back, a, 20000));
    vmRead(back, hb);
    EXPECT_TRUE(sameBytes(back, b, 20000));
    vmFree(ha);
    EXPECT_EQ(emsStoreView().endPosition, 0u); // the last block: the store is empty again
    EXPECT_EQ(emsStoreView().blockCount, 0u);
    // A block across a page boundary of the frame.
    uint32_t hc = vmStore(b, 20000);
    ASSERT_EQ(hc, emsHandleBit);
    uint32_t hd = vmStore(a, 10000);
    EXPECT_EQ(hd, emsHandleBit | 20017u);
    vmRead(back, hd);
    EXPECT_TRUE(sameBytes(back, a, 10000));
    EXPECT_TRUE(handlerCodes.empty());

    closeStores();
    pc::ems::getPageCounts(free, total);
    EXPECT_EQ(free, 2);
    EXPECT_EQ(pc::ems::openHandleCount(), 0);
}

TEST_F(VirtualMemoryTest, EmsStoreGrowsWithAFurtherHandleWhenPagesComeFree)
{
    pc::ems::resetEms(4);
    uint16_t other = 0;
    ASSERT_EQ(pc::ems::allocatePages(2, other), 0); // another program holds two pages
    ArenaAddress a = image(30000, 7);
    uint32_t ha = vmStore(a, 30000);
    ASSERT_EQ(ha, emsHandleBit);
    pc::ems::releasePages(other);
    uint32_t hb = vmStore(a, 30000); // beyond the store's two pages
    EXPECT_EQ(hb, emsHandleBit | 30017u);
    EXPECT_EQ(pc::ems::openHandleCount(), 2);
    ArenaAddress back = allocImage(30000);
    vmRead(back, hb);
    EXPECT_TRUE(sameBytes(back, a, 30000));
}

TEST_F(VirtualMemoryTest, SwapDriveIsChosenByFreeSpace)
{
    // Plenty free on the current drive: the current directory of the current drive.
    ASSERT_EQ(dos::changeDirectory("WORK"), 0);
    ArenaAddress a = image(100, 8);
    vmStore(a, 100);
    EXPECT_STREQ(swapFilePath(), "C:\\WORK\\VIRTRAM.$$$");
    EXPECT_TRUE(std::filesystem::exists(root_ / "c" / "Work" / "VIRTRAM.$$$"));
    // The file is found and deleted at the end even after the directory changed.
    ASSERT_EQ(dos::changeDirectory("\\"), 0);
    closeStores();
    EXPECT_FALSE(std::filesystem::exists(root_ / "c" / "Work" / "VIRTRAM.$$$"));

    // The current drive does not exist (no free space): C: with room for the image is next.
    startHeap(450000);
    vmErrorHandler = recordVmError;
    dos::resetDrives("C=" + (root_ / "c").string() + ";D=" + (root_ / "d").string() +
                     ";E=" + (root_ / "missing").string());
    ASSERT_EQ(dos::setCurrentDrive(4), 0);
    a = image(100, 8);
    vmStore(a, 100);
    EXPECT_STREQ(swapFilePath(), "C:\\VIRTRAM.$$$");

    // No drive at all has room: status 299 and the handler.
    startHeap(450000);
    vmErrorHandler = recordVmError;
    handlerCodes.clear();
    dos::resetDrives("E=" + (root_ / "missing").string());
    ASSERT_EQ(dos::setCurrentDrive(4), 0);
    a = image(100, 8);
    vmStore(a, 100);
    EXPECT_EQ(vmStatus, vmError::noRoomForSwap);
    EXPECT_EQ(handlerCodes, (std::vector<int>{2}));
    EXPECT_FALSE(diskStoreView().exists);
}

// The file-size limit stands for a full disk: the write stops where the limit is.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    sighandler_t previous_;
};

TEST_F(VirtualMemoryTest, AFullDiskIsReportedAndLeavesNoBlockBehind)
{
    ArenaAddress a = image(5000, 9);
    uint32_t h;
    {
        const FileSizeLimit full(4096);
        h = vmStore(a, 5000);
    }
    EXPECT_EQ(vmStatus, vmError::diskFull);
    EXPECT_EQ(handlerCodes, (std::vector<int>{2}));
    EXPECT_EQ(h, 0u);
    EXPECT_EQ(diskStoreView().blockCount, 0u); // nothing that claims to hold the image
    handlerCodes.clear();
    ArenaAddress back = allocImage(5000);
    vmRead(back, h);
    EXPECT_EQ(vmStatus, vmError::noSuchBlock);
    EXPECT_EQ(handlerCodes, (std::vector<int>{1}));
}

// A swap file name taken by a link is left alone and the next drive takes the swap file; a stale
// regular file of the name is replaced. At the end only the file made is deleted.
TEST_F(VirtualMemoryTest, APlantedLinkSendsTheSwapFileToTheNextDrive)
{
    const std::filesystem::path link = root_ / "c" / "VIRTRAM.$$$";
    ASSERT_EQ(symlink((root_ / "outside").c_str(), link.c_str()), 0);
    std::ofstream(root_ / "d" / "VIRTRAM.$$$") << "stale";
    ArenaAddress a = image(500, 11);
    vmStore(a, 500);
    EXPECT_EQ(vmStatus, 0);
    EXPECT_STREQ(swapFilePath(), "D:\\VIRTRAM.$$$");
    EXPECT_EQ(hostFile(root_ / "d" / "VIRTRAM.$$$").size(), 516u);
    EXPECT_FALSE(std::filesystem::exists(root_ / "outside"));
    closeStores();
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_FALSE(std::filesystem::exists(root_ / "d" / "VIRTRAM.$$$"));
}

TEST_F(VirtualMemoryTest, ABlockWhoseHeaderWasSpoiledIsNotReadBack)
{
    ArenaAddress a = image(500, 10);
    uint32_t h = vmStore(a, 500);
    ASSERT_EQ(vmStatus, 0);
    // Another writer changes the data size in the file.
    {
        std::fstream f(root_ / "c" / "VIRTRAM.$$$", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(5);
        f.put(char(0x7F));
    }
    ArenaAddress back = allocImage(500);
    std::memset(arenaBytes(back, 500), 0xEE, 500);
    vmRead(back, h);
    EXPECT_EQ(vmStatus, vmError::dataError);
    EXPECT_EQ(handlerCodes, (std::vector<int>{1}));
    EXPECT_EQ(arenaBytes(back, 500)[0], 0xEE);
}

} // namespace
} // namespace toolkit::testing
