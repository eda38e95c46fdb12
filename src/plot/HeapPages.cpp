#include "plot/HeapPages.h"

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ with the C library
#include <initializer_list>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

namespace plot {

#endif

void useLargeHeapPages()
{
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    for (const int resource : std::initializer_list<int>{RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        if (getrlimit(resource, &limit) != 0 || limit.rlim_cur != RLIM_INFINITY) return;
    }
    constexpr size_t reserve = size_t{64} << 20;  // address space only: pages are used as touched
    constexpr uintptr_t largePage = uintptr_t{2} << 20;
    constexpr int defaultTopPad = 128 * 1024;     // the C library's own

    // The heap grows by the reserve at its next growth: small blocks are taken until it grows,
    // then given back with the reserve kept.
    char* const before = static_cast<char*>(sbrk(0));
    mallopt(M_TRIM_THRESHOLD, int(2 * reserve));
    mallopt(M_TOP_PAD, int(reserve));
    void* volatile blocks[64] = {};
    for (auto& block : blocks) {
        block = std::malloc(32 * 1024);
        if (!block || static_cast<char*>(sbrk(0)) != before) break;
    }
    for (auto& block : blocks) std::free(block);
    mallopt(M_TOP_PAD, defaultTopPad);
    char* const after = static_cast<char*>(sbrk(0));

    const uintptr_t start = (reinterpret_cast<uintptr_t>(before) + largePage - 1) & ~(largePage - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(after) & ~(largePage - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}

} // namespace plot
