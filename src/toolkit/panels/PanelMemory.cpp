#include "toolkit/panels/PanelMemory.h"

#include "toolkit/FatalExit.h"
#include "toolkit/SavedImage.h"
#include "toolkit/Globals.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace toolkit {

namespace {

// Host memory standing in for the arena until the memory manager is in place.
struct HostArena {
    std::map<ArenaAddress, std::vector<uint8_t>> blocks;
    ArenaAddress next = 16;
    std::map<uint32_t, std::vector<uint8_t>> stored;
    uint32_t nextHandle = 16;
};
HostArena& hostArena()
{
    static HostArena arena;
    return arena;
}

} // namespace

void* takeRecordMemory(uint32_t size)
{
    void* p = std::calloc(1, size);
    if (!p) fatalExit("MORE MEMORY PLEASE!!!");
    return p;
}

void giveRecordMemory(void* record, uint32_t) { std::free(record); }

ArenaAddress takeImageBlock(uint32_t size)
{
    auto& a = hostArena();
    const ArenaAddress block = a.next;
    a.next += (size + 15) & ~15u;
    a.blocks[block].assign(size, 0);
    return block;
}

void giveImageBlock(ArenaAddress block, uint32_t) { hostArena().blocks.erase(block); }

uint8_t* arenaBytes(ArenaAddress block)
{
    auto& a = hostArena();
    auto it = a.blocks.find(block);
    return it == a.blocks.end() ? nullptr : it->second.data();
}

uint32_t largestImageRoom() { return 0x7FFFFFFF; }

uint32_t storeImageBytes(const uint8_t* bytes, uint32_t size)
{
    auto& a = hostArena();
    const uint32_t handle = a.nextHandle++;
    a.stored[handle].assign(bytes, bytes + size);
    return handle;
}

void readStoredImage(uint8_t* destination, uint32_t handle)
{
    auto& a = hostArena();
    auto it = a.stored.find(handle);
    if (it != a.stored.end()) std::memcpy(destination, it->second.data(), it->second.size());
}

void freeStoredImage(uint32_t handle) { hostArena().stored.erase(handle); }

void checkImageBlock(const uint8_t* image, uint32_t blockSize)
{
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
    const auto h = SavedImageHeader::read(image);
    const int planes = rasterState.planeCount;
    const uint64_t needed = uint64_t(SavedImageHeader::size) + uint64_t(planes) * uint64_t(h.planeBytes());
    if (blockSize < SavedImageHeader::size || needed > blockSize) fatalExit("Saved image larger than its block");
#else
    (void)image;
    (void)blockSize;
#endif
}

} // namespace toolkit
