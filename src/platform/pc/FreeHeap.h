#pragma once
// The free far heap of the emulated PC: how many bytes a far allocation can still take, and the
// allocation itself. CARVIX_HEAP sets the free bytes at start (default 450000).
#include <cstdint>
#include <memory>

namespace pc {

// A block taken from the far heap: its linear address and the host bytes that stand for it.
struct FarBlock {
    uint32_t address = 0;
    uint32_t size = 0;
    std::unique_ptr<uint8_t[]> bytes;

    explicit operator bool() const { return bytes != nullptr; }
};

inline constexpr uint32_t defaultFreeHeap = 450000;
// The largest CARVIX_HEAP accepted; more is taken as this much.
inline constexpr uint32_t largestFreeHeap = 64u * 1024 * 1024;

// Bytes still free in the far heap.
uint32_t farcoreleft();

// Takes `size` bytes from the far heap; an empty block when fewer are free. The block's address is
// a multiple of 16.
FarBlock farmalloc(uint32_t size);

// The heap as at start: CARVIX_HEAP, or `freeBytes` when given.
void resetFreeHeap();
void resetFreeHeap(uint32_t freeBytes);

// The value CARVIX_HEAP stands for: decimal bytes; missing or unreadable text gives the default.
uint32_t freeHeapFromEnvironment(const char* text);

} // namespace pc
