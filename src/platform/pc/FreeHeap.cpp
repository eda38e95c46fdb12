/*
 * Keeps one process-wide heap record, which is filled from CARVIX_HEAP on the first query or
 * allocation unless a reset came first. Each allocation takes fresh zeroed host bytes, gives them
 * the next emulated address and lowers the free count by the size rounded up to 16.
 */
#include "platform/pc/FreeHeap.h"

#include <cerrno>
#include <cstdlib>
#include <new>

namespace pc {

namespace {

// The far heap begins above the program's code and data; its blocks go upward from here.
constexpr uint32_t heapStart = 0x00030000;

struct HeapState {
    bool started = false;
    uint32_t freeBytes = 0;
    uint32_t next = heapStart;
};

HeapState heap;

void startHeap()
{
    if (!heap.started)
        resetFreeHeap();
}

} // namespace

uint32_t freeHeapFromEnvironment(const char* text)
{
    if (text == nullptr || *text == '\0')
        return defaultFreeHeap;
    errno = 0;
    char* end = nullptr;
    unsigned long long value = std::strtoull(text, &end, 10);
    // Rejects overflow, trailing text, text with no digits, and a leading minus, which strtoull
    // would accept and negate into a huge value.
    if (errno != 0 || end == text || *end != '\0' || *text == '-')
        return defaultFreeHeap;
    return value > largestFreeHeap ? largestFreeHeap : uint32_t(value);
}

void resetFreeHeap(uint32_t freeBytes)
{
    heap.started = true;
    heap.freeBytes = freeBytes > largestFreeHeap ? largestFreeHeap : freeBytes;
    heap.next = heapStart;
}

void resetFreeHeap() { resetFreeHeap(freeHeapFromEnvironment(std::getenv("CARVIX_HEAP"))); }

uint32_t farcoreleft()
{
    startHeap();
    return heap.freeBytes;
}

FarBlock farmalloc(uint32_t size)
{
    startHeap();
    FarBlock block;
    if (size == 0 || size > heap.freeBytes)
        return block;
    block.bytes.reset(new (std::nothrow) uint8_t[size]());
    if (!block.bytes)
        return block;
    block.address = heap.next;
    block.size = size;
    // Rounds up to a whole paragraph: a 17-byte block uses 32 bytes, so the next address stays a
    // multiple of 16.
    uint32_t used = (size + 15u) & ~15u;
    heap.next += used;
    heap.freeBytes = used >= heap.freeBytes ? 0 : heap.freeBytes - used;
    return block;
}

} // namespace pc
