#include "board/HeapPages.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ with the C library
#include <initializer_list>

// The address sanitizer keeps a heap of its own: the C library's heap settings mean nothing there.
#if defined(__SANITIZE_ADDRESS__)
#define BOARD_HEAP_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BOARD_HEAP_SANITIZED 1
#endif
#endif

#if defined(__linux__) && defined(__GLIBC__) && !defined(BOARD_HEAP_SANITIZED)
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#if defined(MADV_HUGEPAGE) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)  // mallinfo2 from 2.33
#define BOARD_HEAP_PAGES 1
#endif
#endif

namespace board {

#if BOARD_HEAP_PAGES
namespace {

constexpr uintptr_t largePage = uintptr_t{2} << 20;
constexpr int defaultTopPad = 128 * 1024;  // the C library's own
constexpr size_t blockSize = 32 * 1024;    // below the size the C library maps on its own
constexpr size_t largestGrowth = size_t{1} << 30;

// The free room at the heap's top that is never given back to the system: the largest asked for
// so far (the C library's own threshold until then). It only grows: the room reserved for a board
// is kept while the board fills it.
size_t keptTop = 0;

// A limit on the address space or the data size: the reservation must never be what runs out, so
// nothing is reserved under one.
bool memoryLimited()
{
    for (const int resource : std::initializer_list<int>{RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        if (getrlimit(resource, &limit) != 0 || limit.rlim_cur != RLIM_INFINITY) return true;
    }
    return false;
}

char* heapEnd() { return static_cast<char*>(sbrk(0)); }

// Keeps `bytes` of free room at the heap's top from being given back to the system.
void keepTop(size_t bytes)
{
    if (bytes <= keptTop) return;
    keptTop = bytes;
    mallopt(M_TRIM_THRESHOLD, int(std::min<size_t>(keptTop, INT_MAX)));
}

// Grows the heap by `bytes` (at most a gigabyte) in one piece at its next growth, and brings that growth about by taking
// blocks from its top (at most `blocks` of them, enough to use up the room left there); the blocks
// go back at once and the room stays. Returns the end of the heap before the growth, or null
// when it did not grow.
char* growHeap(size_t bytes, size_t blocks)
{
    char* const before = heapEnd();
    mallopt(M_TOP_PAD, int(std::min(bytes, largestGrowth)));
    void* taken = nullptr;  // the blocks taken, each holding the address of the one before
    bool grown = false;
    for (size_t i = 0; i < blocks && !grown; ++i) {
        void* const block = std::malloc(blockSize);
        if (!block) break;
        *static_cast<void**>(block) = taken;
        taken = block;
        grown = heapEnd() != before;
    }
    while (taken) {
        void* const next = *static_cast<void**>(taken);
        std::free(taken);
        taken = next;
    }
    mallopt(M_TOP_PAD, defaultTopPad);
    return grown ? before : nullptr;
}

// Asks for large pages over the whole large pages that lie in [from, to).
void adviseLargePages(const char* from, const char* to)
{
    const uintptr_t start = (reinterpret_cast<uintptr_t>(from) + largePage - 1) & ~(largePage - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(to) & ~(largePage - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

} // namespace
#endif

void useLargeHeapPages()
{
#if BOARD_HEAP_PAGES
    if (memoryLimited()) return;
    constexpr size_t reserve = size_t{64} << 20;  // address space only: pages are used as touched
    keepTop(2 * reserve);
    if (char* const before = growHeap(reserve, 64)) adviseLargePages(before, heapEnd());
#endif
}

void reserveLargeHeapPages([[maybe_unused]] size_t bytes)
{
#if BOARD_HEAP_PAGES
    if (bytes < 2 * largePage || memoryLimited()) return;
    const size_t top = mallinfo2().keepcost;  // the free room at the heap's top now
    char* const end = heapEnd();
    if (top >= bytes) {
        adviseLargePages(end - top, end);
        return;
    }
    // Growth by what is missing; the blocks taken first use up the room at the top.
    keepTop(2 * bytes);
    if (growHeap(bytes - top, top / blockSize + 64)) adviseLargePages(end - top, heapEnd());
#endif
}

} // namespace board
