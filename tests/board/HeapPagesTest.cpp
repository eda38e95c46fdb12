// The heap's room for a board about to be read: ready at the heap's top in one piece, asked to be
// backed by large pages, filled without the heap growing, kept when freed; and not taken at all
// under a limit on the address space or the data size.
#include "board/HeapPages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif
#else
constexpr bool sanitized = false;
#endif

constexpr std::size_t megabyte = std::size_t{1} << 20;
constexpr std::size_t largePage = 2 * megabyte;

char* heapEnd() { return static_cast<char*>(sbrk(0)); }
std::size_t heapTopRoom() { return mallinfo2().keepcost; }

// The mapping that holds an address, as the system lists it: its bounds and its flags ("hg": large
// pages asked for).
struct Mapping {
    uintptr_t start = 0, end = 0;
    std::string flags;
};

Mapping mappingOf(const void* address)
{
    const auto at = reinterpret_cast<uintptr_t>(address);
    std::ifstream maps("/proc/self/smaps");
    Mapping found;
    bool inside = false;
    for (std::string line; std::getline(maps, line);) {
        if (line.starts_with("VmFlags:")) {
            if (inside) found.flags = line.substr(8) + " ";
            inside = false;
            continue;
        }
        uintptr_t start = 0, end = 0;
        char dash = 0;
        std::istringstream header(line);
        if (header >> std::hex >> start >> dash >> end && dash == '-' && start <= at && at < end) {
            found.start = start;
            found.end = end;
            inside = true;
        }
    }
    return found;
}

bool memoryUnlimited()
{
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        if (getrlimit(resource, &limit) != 0 || limit.rlim_cur != RLIM_INFINITY) return false;
    }
    return true;
}

class HeapPages : public testing::Test {
protected:
    void SetUp() override
    {
        if (sanitized) GTEST_SKIP() << "the sanitizer keeps its own heap: nothing is reserved there";
        if (!memoryUnlimited()) GTEST_SKIP() << "this test runs under a limit on memory";
    }
};

TEST_F(HeapPages, RoomForABoardIsAtTheHeapTopInLargePagesFilledWithoutGrowingAndKept)
{
    // A program that reserved its start-up stretch first (the top then holds part of the room
    // asked for), and one that did not.
    std::vector<void*> taken;  // room for its addresses first, so that nothing else lies in the heap's room
    taken.reserve(4096);
    for (const bool startReserved : {false, true}) {
        SCOPED_TRACE(startReserved ? "after the start-up reservation" : "on a fresh heap");
        if (startReserved) board::useLargeHeapPages();
        const std::size_t room = (startReserved ? 160 : 48) * megabyte;
        board::reserveLargeHeapPages(room);
        char* const end = heapEnd();
        ASSERT_GE(heapTopRoom(), room);

        // Large pages over the room, but for the part pages at its two ends.
        std::size_t advised = 0;
        for (char* at = end - room + largePage; at < end - largePage;) {
            const Mapping mapping = mappingOf(at);
            ASSERT_NE(mapping.end, 0u) << "the room is not mapped";
            if (mapping.flags.find(" hg ") != std::string::npos) advised += mapping.end - reinterpret_cast<uintptr_t>(at);
            at = reinterpret_cast<char*>(mapping.end);
        }
        EXPECT_GE(advised, room - 3 * largePage) << "large pages asked for over " << advised << " of " << room << " bytes";

        // Three quarters of the room taken fit without the heap growing, and freeing it gives
        // nothing back to the system.
        taken.clear();
        for (std::size_t used = 0; used < room / 4 * 3; used += 64 * 1024) taken.push_back(std::malloc(64 * 1024));
        EXPECT_EQ(heapEnd(), end) << "the heap grew while the room was filled";
        for (void* block : taken) std::free(block);
        EXPECT_EQ(heapEnd(), end) << "the room was given back";

        // The room is there: asking again leaves the heap as it is.
        board::reserveLargeHeapPages(room);
        EXPECT_EQ(heapEnd(), end) << "the heap grew for a room it had";
    }
}

// Under a limit on `resource`: the heap neither grows nor changes its top. Ends the process with
// status 0 when so.
[[noreturn]] void reserveUnderALimit(int resource)
{
    rlimit generous{};
    generous.rlim_cur = rlim_t{64} << 30;
    generous.rlim_max = RLIM_INFINITY;
    if (setrlimit(resource, &generous) != 0) std::_Exit(2);
    char* const end = heapEnd();
    const std::size_t top = heapTopRoom();
    board::useLargeHeapPages();
    board::reserveLargeHeapPages(top + 100 * megabyte);
    std::_Exit(heapEnd() == end && heapTopRoom() == top ? 0 : 1);
}

TEST_F(HeapPages, NothingIsReservedUnderALimitOnMemory)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // each check in a program of its own, on a fresh heap
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        SCOPED_TRACE(resource == RLIMIT_AS ? "address space limited" : "data size limited");
        EXPECT_EXIT(reserveUnderALimit(resource), testing::ExitedWithCode(0), "");
    }
}

} // namespace
