#pragma once
// The virtual-memory store: blocks of arena memory copied out to expanded memory (while the EMS
// driver has pages) or to the swap file "VIRTRAM.$$$", and back. Each block has a 16-byte header
//   0 32-bit block length (data size rounded up to 16, plus 16)   4 32-bit data size
//   8 "VIRT" and a zero byte   13 free flag   14 16-bit checksum of bytes 0 to 13
// followed by the data. A handle is the block's position, with bit 31 set for an EMS block.
//
// Usage (paging a saved image out and in):
//   uint32_t h = vmStore(image, size);  freeBlock(image, size);
//   ...
//   image = allocImage(size);  vmRead(image, h);  vmFree(h);
// A failure leaves vmStatus non-zero and calls vmErrorHandler (1 read, 2 store, 3 free); the
// toolkit installs vmErrorAbort there, which ends in the "VIRTUAL MEMORY ERROR" abort box.
#include "toolkit/memory/ArenaAddress.h"

#include <cstdint>
#include <string_view>

namespace toolkit {

inline constexpr uint32_t emsHandleBit = 0x80000000u;

namespace vmError {
inline constexpr uint16_t dataError = 23;       // a block's header does not check out
inline constexpr uint16_t diskFull = 39;        // the swap file could not take the whole block
inline constexpr uint16_t noSuchBlock = 189;    // not found, or already free
inline constexpr uint16_t noRoomForSwap = 299;  // no drive has room for the swap file
} // namespace vmError

namespace vmCall {
inline constexpr int read = 1;
inline constexpr int store = 2;
inline constexpr int free = 3;
} // namespace vmCall

uint32_t vmStore(ArenaAddress source, uint32_t size);
void vmRead(ArenaAddress destination, uint32_t handle);
void vmFree(uint32_t handle);

// The standard VM error handler: the abort box "VIRTUAL MEMORY ERROR", whatever the code.
void vmErrorAbort(int code);

// Gives the EMS pages back and closes and deletes the swap file (at program exit).
void closeStores();

// A look at the stores, for tests and diagnostics.
struct StoreView {
    bool exists = false;
    uint32_t endPosition = 0;
    uint32_t blockCount = 0;
    uint32_t freeBlockCount = 0;
};
StoreView emsStoreView();
StoreView diskStoreView();
// The swap file's DOS path ("C:\DIR\VIRTRAM.$$$"); empty when there is none.
const char* swapFilePath();
// True when the DOS path names the swap file in use (the very file, by whatever name).
bool isSwapFile(std::string_view dosPath);

} // namespace toolkit
