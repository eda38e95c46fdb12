#pragma once
// The two stores behind vmStore, vmRead and vmFree: a list of blocks over a medium that can read
// and write bytes at 32-bit positions (EMS pages through physical page 0 of the frame, or the swap
// file in pieces of at most 32768 bytes).
#include "platform/dos/Files.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace toolkit {

inline constexpr uint32_t blockHeaderSize = 16;
inline constexpr uint32_t swapPieceSize = 32768;

struct StoreBlock {
    uint32_t start = 0;
    uint32_t end = 0; // start + block length: the block's last byte
    char name[5] = {'V', 'I', 'R', 'T', 0};
    bool free = false;
};

class VmStoreMedium {
public:
    virtual ~VmStoreMedium() = default;
    // Each sets vmStatus (and emsStatus) on failure and returns false.
    virtual bool read(uint32_t position, uint8_t* destination, uint32_t count) = 0;
    virtual bool write(uint32_t position, const uint8_t* source, uint32_t count) = 0;
    // Makes positions below `end` usable; false when the medium cannot grow that far.
    virtual bool reach(uint32_t end) = 0;
    // Gives the medium back (EMS pages released; the file closed and deleted).
    virtual void close() = 0;
};

struct VmStoreState {
    std::vector<StoreBlock> blocks; // highest position first
    uint32_t endPosition = 0;
    std::unique_ptr<VmStoreMedium> medium;
};

struct VmStores {
    std::unique_ptr<VmStoreState> ems;
    std::unique_ptr<VmStoreState> disk;
    std::string swapPath;
    dos::FileIdentity swapIdentity;  // the swap file this run created
    bool emsTried = false;
    bool closeArranged = false;
};

extern VmStores vmStores;

// Closes both stores and forgets them.
void resetStores();

} // namespace toolkit
