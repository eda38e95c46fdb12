// The virtual-memory store: block lists over EMS pages and the swap file.
#include "toolkit/memory/VirtualMemory.h"

#include "platform/dos/DosError.h"
#include "platform/dos/Drives.h"
#include "platform/dos/Files.h"
#include "platform/pc/EmsDriver.h"
#include "platform/pc/ExitRoutines.h"
#include "toolkit/memory/ArenaAccess.h"
#include "toolkit/memory/MemoryAbort.h"
#include "toolkit/memory/MemoryGlobals.h"
#include "toolkit/memory/VmStores.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace toolkit {

// Holds the EMS and swap-file stores shared by every function below. Both are made lazily by
// vmStore and torn down by closeStores.
VmStores vmStores;

namespace {

constexpr uint32_t emsPageSize = pc::ems::pageSize;
// The current drive is tried first when it has more than this much free, whatever size is asked
// for.
constexpr uint32_t currentDriveRoomForSwap = 2048000;

// --- EMS pages through physical page 0 --------------------------------------------------------

class EmsMedium : public VmStoreMedium {
public:
    // One EMS allocation. The medium's positions run through the allocations in the order they
    // were made.
    struct Owned {
        uint16_t handle;
        uint16_t pages;
    };

    explicit EmsMedium(Owned first) { owned_.push_back(first); }

    bool read(uint32_t position, uint8_t* destination, uint32_t count) override
    {
        return transfer(position, destination, count, false);
    }

    bool write(uint32_t position, const uint8_t* source, uint32_t count) override
    {
        // transfer only reads from the buffer when toStore is true, so the cast never leads to a
        // write into the source.
        return transfer(position, const_cast<uint8_t*>(source), count, true);
    }

    bool reach(uint32_t end) override
    {
        // This rounds up to whole pages. With page size P, end = 2P + 1 needs 3 pages.
        uint32_t needed = (end + emsPageSize - 1) / emsPageSize;
        uint32_t have = totalPages();
        if (needed <= have)
            return true;
        // The shortfall is checked before it is narrowed to 16 bits for the driver call.
        if (needed - have > pc::ems::largestPageCount) {
            emsStatus = pc::ems::status::moreThanTotal;
            return false;
        }
        uint16_t handle = 0;
        emsStatus = pc::ems::allocatePages(uint16_t(needed - have), handle);
        if (emsStatus != 0)
            return false;
        // The extra pages get their own handle and are appended, so existing positions keep their
        // mapping.
        owned_.push_back({handle, uint16_t(needed - have)});
        return true;
    }

    void close() override
    {
        for (const Owned& o : owned_)
            emsStatus = pc::ems::releasePages(o.handle);
        owned_.clear();
    }

private:
    uint32_t totalPages() const
    {
        uint32_t n = 0;
        for (const Owned& o : owned_)
            n += o.pages;
        return n;
    }

    // Maps the page that holds `position` into physical page 0.
    bool mapFor(uint32_t position)
    {
        // This walks the allocations in order, subtracting each one's page count. With {h1, 4
        // pages} and {h2, 3 pages}, page 5 becomes page 1 of h2.
        uint32_t page = position / emsPageSize;
        for (const Owned& o : owned_) {
            if (page < o.pages) {
                emsStatus = pc::ems::mapPage(0, uint16_t(page), o.handle);
                if (emsStatus != 0) {
                    vmStatus = emsStatus;
                    return false;
                }
                return true;
            }
            page -= o.pages;
        }
        emsStatus = pc::ems::status::logicalPageOutOfRange;
        vmStatus = emsStatus;
        return false;
    }

    // Only one logical page is mapped at a time, so the copy is cut at page boundaries. With page
    // size P, position P − 10 and count 30 copy 10 bytes, then remap and copy 20.
    bool transfer(uint32_t position, uint8_t* bytes, uint32_t count, bool toStore)
    {
        while (count > 0) {
            if (!mapFor(position))
                return false;
            uint32_t offset = position % emsPageSize;
            uint32_t piece = std::min(count, emsPageSize - offset);
            uint8_t* frame = pc::ems::framePage(0) + offset;
            if (toStore)
                std::memcpy(frame, bytes, piece);
            else
                std::memcpy(bytes, frame, piece);
            position += piece;
            bytes += piece;
            count -= piece;
        }
        return true;
    }

    std::vector<Owned> owned_;
};

// --- the swap file ------------------------------------------------------------------------------

class DiskMedium : public VmStoreMedium {
public:
    // The path and file identity are kept so that close can delete this very file later.
    DiskMedium(int handle, std::string path, dos::FileIdentity identity)
        : handle_(handle), path_(std::move(path)), identity_(identity)
    {
    }

    bool read(uint32_t position, uint8_t* destination, uint32_t count) override
    {
        // One seek is followed by sequential reads in pieces of at most swapPieceSize. A short
        // read with no DOS error is reported as readFault.
        if (!seek(position))
            return false;
        while (count > 0) {
            uint32_t piece = std::min(count, swapPieceSize);
            uint32_t done = 0;
            int err = dos::readFile(handle_, destination, piece, done);
            if (err != 0 || done != piece) {
                vmStatus = uint16_t(err != 0 ? err : dos::error::readFault);
                return false;
            }
            destination += piece;
            count -= piece;
        }
        return true;
    }

    bool write(uint32_t position, const uint8_t* source, uint32_t count) override
    {
        if (!seek(position))
            return false;
        while (count > 0) {
            uint32_t piece = std::min(count, swapPieceSize);
            uint32_t done = 0;
            int err = dos::writeFile(handle_, source, piece, done);
            if (err != 0 || done != piece) {
                // DOS writes what fits on a full disk and reports no error: the count tells.
                vmStatus = uint16_t(err != 0 ? err : vmError::diskFull);
                return false;
            }
            source += piece;
            count -= piece;
        }
        return true;
    }

    // The file grows as it is written, so no room has to be reserved ahead.
    bool reach(uint32_t) override { return true; }

    void close() override
    {
        // handle_ is set to −1 after the first close, so a second call does nothing.
        if (handle_ < 0)
            return;
        dos::closeFile(handle_);
        // Only the file this run created: whatever has since taken its name stays.
        dos::deleteOwnFile(path_, identity_);
        handle_ = -1;
    }

private:
    bool seek(uint32_t position)
    {
        uint32_t at = 0;
        int err = dos::seekFile(handle_, int32_t(position), dos::origin::start, at);
        if (err != 0) {
            vmStatus = uint16_t(err);
            return false;
        }
        return true;
    }

    int handle_;
    std::string path_;
    dos::FileIdentity identity_;
};

// --- blocks -------------------------------------------------------------------------------------

void layOutHeader(uint8_t* h, uint32_t length, uint32_t dataSize, bool isFree)
{
    // Header layout: bytes 0–3 hold the block length and 4–7 the data size, both little-endian.
    // Bytes 8–12 hold "VIRT" with its terminating zero, and byte 13 holds the free flag. Bytes
    // 14–15 hold the 16-bit sum of bytes 0–13. Bytes past 15 stay zero.
    std::memset(h, 0, blockHeaderSize);
    for (int i = 0; i < 4; ++i) {
        h[i] = uint8_t(length >> (8 * i));
        h[4 + i] = uint8_t(dataSize >> (8 * i));
    }
    std::memcpy(h + 8, "VIRT", 5);
    h[13] = isFree ? 1 : 0;
    uint16_t sum = 0;
    for (int i = 0; i < 14; ++i)
        sum = uint16_t(sum + h[i]);
    h[14] = uint8_t(sum);
    h[15] = uint8_t(sum >> 8);
}

uint32_t headerLong(const uint8_t* h, int at)
{
    return uint32_t(h[at]) | uint32_t(h[at + 1]) << 8 | uint32_t(h[at + 2]) << 16 |
           uint32_t(h[at + 3]) << 24;
}

// Reads and checks the header of the in-use block at `position`; its data size, or false.
bool readHeader(VmStoreState& store, uint32_t position, uint32_t& dataSize)
{
    // The block must be listed and in use. Its expected header is then rebuilt from the listed
    // length and the stored data size, and compared byte for byte. A changed length, tag, flag or
    // checksum, or a data size larger than the block holds, gives dataError.
    auto it = std::find_if(store.blocks.begin(), store.blocks.end(),
                           [&](const StoreBlock& b) { return b.start == position; });
    if (it == store.blocks.end() || it->free) {
        vmStatus = vmError::noSuchBlock;
        return false;
    }
    uint8_t h[blockHeaderSize];
    if (!store.medium->read(position, h, blockHeaderSize))
        return false;
    uint8_t expected[blockHeaderSize];
    dataSize = headerLong(h, 4);
    layOutHeader(expected, it->end - it->start, dataSize, false);
    if (std::memcmp(h, expected, blockHeaderSize) != 0 || dataSize > it->end - it->start - blockHeaderSize) {
        vmStatus = vmError::dataError;
        return false;
    }
    return true;
}

// Adds a block for `size` bytes of data: its position, or false.
bool addBlock(VmStoreState& store, uint32_t size, uint32_t& position)
{
    // This keeps endPosition + length + 1 from wrapping past 32 bits, with 64 bytes of margin.
    if (size > 0xFFFFFFFFu - 64 - store.endPosition) {
        vmStatus = vmError::diskFull;
        return false;
    }
    // The data is rounded up to a multiple of 16 and the header is added. For example, size 100
    // gives 112 + blockHeaderSize.
    uint32_t length = ((size + 15u) & ~15u) + blockHeaderSize;
    // First fit: the first free block in list order that is long enough.
    auto freeBlock = std::find_if(store.blocks.begin(), store.blocks.end(), [&](const StoreBlock& b) {
        return b.free && b.end - b.start >= length;
    });
    bool atEnd = freeBlock == store.blocks.end();
    if (atEnd) {
        // Blocks are separated by one byte: a block spans [position, position + length), and the
        // next begins at position + length + 1.
        if (!store.medium->reach(store.endPosition + length + 1))
            return false;
        position = store.endPosition;
    } else {
        position = freeBlock->start;
    }
    uint8_t h[blockHeaderSize];
    layOutHeader(h, length, size, false);
    if (!store.medium->write(position, h, blockHeaderSize))
        return false;

    // The bookkeeping changes only after the header write succeeds, so a failed write leaves the
    // list as it was.
    if (atEnd) {
        store.endPosition += length + 1;
    } else if (freeBlock->end - freeBlock->start == length) {
        store.blocks.erase(freeBlock); // used up to its last byte
    } else {
        // The rest of the free block starts past the new block and its separating byte.
        freeBlock->start += length + 1;
    }
    StoreBlock block;
    block.start = position;
    block.end = position + length;
    // The list is kept in descending order of start: the block goes before the first block that
    // starts lower. The front is therefore the highest block.
    auto at = std::find_if(store.blocks.begin(), store.blocks.end(),
                           [&](const StoreBlock& b) { return b.start < position; });
    store.blocks.insert(at, block);
    return true;
}

// Marks the block free, then pops free blocks off the top so endPosition falls back. Free
// neighbours whose gap is the single separating byte are then merged until none are left. Example:
// free [100, 199) and free [200, 260) become [100, 260).
void releaseBlock(VmStoreState& store, uint32_t position)
{
    auto it = std::find_if(store.blocks.begin(), store.blocks.end(),
                           [&](const StoreBlock& b) { return b.start == position; });
    if (it == store.blocks.end() || it->free) {
        vmStatus = vmError::noSuchBlock;
        return;
    }
    it->free = true;
    while (!store.blocks.empty() && store.blocks.front().free &&
           store.blocks.front().end + 1 == store.endPosition) {
        store.endPosition = store.blocks.front().start;
        store.blocks.erase(store.blocks.begin());
    }
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i + 1 < store.blocks.size(); ++i) {
            StoreBlock& upper = store.blocks[i];
            StoreBlock& lower = store.blocks[i + 1];
            if (upper.free && lower.free && lower.end + 1 == upper.start) {
                lower.end = upper.end;
                store.blocks.erase(store.blocks.begin() + long(i));
                merged = true;
                break;
            }
        }
    }
}

// closeStores is registered once as an exit routine, so EMS pages are released and the swap file
// is deleted when the program ends.
void arrangeClosing()
{
    if (vmStores.closeArranged)
        return;
    vmStores.closeArranged = true;
    pc::addExitRoutine("virtual-memory stores", closeStores);
}

// EMS is tried once per run, taking every unallocated page at the start; reach can add pages
// later. On any failure there is no EMS store and blocks go to the swap file.
void tryEms()
{
    if (vmStores.ems || vmStores.emsTried)
        return;
    vmStores.emsTried = true;
    if (!pc::ems::deviceExists(pc::ems::deviceName))
        return;
    uint16_t unallocated = 0, total = 0;
    emsStatus = pc::ems::getPageCounts(unallocated, total);
    if (emsStatus != 0)
        return;
    uint16_t handle = 0;
    emsStatus = pc::ems::allocatePages(unallocated, handle);
    if (emsStatus != 0)
        return;
    vmStores.ems = std::make_unique<VmStoreState>();
    vmStores.ems->medium = std::make_unique<EmsMedium>(EmsMedium::Owned{handle, unallocated});
}

// The names a new swap file may take, the best first; empty when no drive has room.
std::vector<std::string> swapFileChoices(uint32_t size)
{
    std::vector<std::string> names;
    int current = dos::currentDrive();
    if (dos::freeDiskSpace(current) > currentDriveRoomForSwap)
        names.push_back("VIRTRAM.$$$");
    if (dos::freeDiskSpace(dos::driveC) > size)
        names.push_back("C:VIRTRAM.$$$");
    if (dos::freeDiskSpace(dos::driveC + 1) > size)
        names.push_back("D:VIRTRAM.$$$");
    if (dos::freeDiskSpace(current) > size)
        names.push_back("VIRTRAM.$$$");
    return names;
}

// Creates the swap file at the resolved path, the file's own and new: a regular file of the name,
// left behind by a run that did not end, is deleted first; a link, directory, FIFO or device of
// the name is left alone and the error comes back.
int createSwapFile(const std::string& dosPath, int& handle)
{
    // Only a regular file is deleted; createNewFile then fails if any entry of the name still
    // exists.
    if (dos::entryKind(dosPath) == dos::EntryKind::regularFile)
        dos::deleteFile(dosPath);
    return dos::createNewFile(dosPath, handle);
}

void createDiskStore(uint32_t size)
{
    const std::vector<std::string> names = swapFileChoices(size);
    if (names.empty()) {
        vmStatus = vmError::noRoomForSwap;
        return;
    }
    // The first name where the file can be made; another drive is tried when a name is taken.
    for (const std::string& name : names) {
        // Kept with its drive and directory, so that it is found again at exit wherever the
        // current directory has gone.
        dos::ResolvedPath where = dos::resolvePath(name);
        int handle = -1;
        int err = where.error != 0 ? where.error : createSwapFile(where.dosPath, handle);
        dos::FileIdentity identity;
        // The identity comes from the open handle, so deleteOwnFile and isSwapFile can tell this
        // file from a later one of the same name. If the identity cannot be read, the handle is
        // closed and the next name is tried.
        if (err == 0 && (err = dos::handleIdentity(handle, identity)) != 0)
            dos::closeFile(handle);
        // When every name fails, vmStatus keeps the last error and no disk store exists.
        if (err != 0) {
            vmStatus = uint16_t(err);
            continue;
        }
        vmStatus = 0;
        vmStores.swapPath = where.dosPath;
        vmStores.disk = std::make_unique<VmStoreState>();
        vmStores.disk->medium = std::make_unique<DiskMedium>(handle, where.dosPath, identity);
        vmStores.swapIdentity = identity;
        return;
    }
}

VmStoreState* storeOf(uint32_t handle)
{
    // emsHandleBit marks handles into the EMS store; the result is null when that store was never
    // made.
    return (handle & emsHandleBit) ? vmStores.ems.get() : vmStores.disk.get();
}

void reportFailure(int code)
{
    // The handler is called only on failure, with the number of the call that failed.
    if (vmStatus != 0 && vmErrorHandler != nullptr)
        vmErrorHandler(code);
}

StoreView viewOf(const VmStoreState* store)
{
    StoreView v;
    if (store == nullptr)
        return v;
    v.exists = true;
    v.endPosition = store->endPosition;
    v.blockCount = uint32_t(store->blocks.size());
    for (const StoreBlock& b : store->blocks)
        v.freeBlockCount += b.free ? 1 : 0;
    return v;
}

} // namespace

// The source range is checked first, and an out-of-arena range ends the program. The block goes to
// EMS when it has room, else to the swap file, created on first need. The header is written and
// read back before the data. The handle is the block's position, with emsHandleBit set for EMS. 0
// means failure.
uint32_t vmStore(ArenaAddress source, uint32_t size)
{
    vmStatus = 0;
    arrangeClosing();
    const uint8_t* data = arenaBytes(source, size);
    tryEms();

    VmStoreState* store = nullptr;
    uint32_t position = 0;
    if (vmStores.ems && addBlock(*vmStores.ems, size, position)) {
        store = vmStores.ems.get();
    } else {
        vmStatus = 0; // a full EMS store sends the block to the swap file
        if (!vmStores.disk)
            createDiskStore(size);
        if (vmStores.disk && addBlock(*vmStores.disk, size, position))
            store = vmStores.disk.get();
    }

    uint32_t handle = 0;
    if (store != nullptr) {
        uint32_t dataSize = 0;
        if (readHeader(*store, position, dataSize) &&
            store->medium->write(position + blockHeaderSize, data, dataSize)) {
            // The data size read back from the header is used, so exactly size bytes are written.
            handle = store == vmStores.ems.get() ? position | emsHandleBit : position;
        } else {
            // The code of the write failure is kept, rather than any code the release might set.
            uint16_t failure = vmStatus;
            releaseBlock(*store, position); // never leave a block that holds no whole image
            vmStatus = failure;
        }
    }
    reportFailure(vmCall::store);
    return handle;
}

void vmRead(ArenaAddress destination, uint32_t handle)
{
    vmStatus = 0;
    VmStoreState* store = storeOf(handle);
    uint32_t position = handle & ~emsHandleBit;
    uint32_t dataSize = 0;
    if (store == nullptr)
        vmStatus = vmError::noSuchBlock;
    else if (readHeader(*store, position, dataSize))
        store->medium->read(position + blockHeaderSize, arenaBytes(destination, dataSize), dataSize);
    reportFailure(vmCall::read);
}

void vmFree(uint32_t handle)
{
    vmStatus = 0;
    VmStoreState* store = storeOf(handle);
    if (store == nullptr)
        vmStatus = vmError::noSuchBlock;
    else
        releaseBlock(*store, handle & ~emsHandleBit);
    reportFailure(vmCall::free);
}

// Suitable as vmErrorHandler; it ignores the code and never returns.
void vmErrorAbort(int) { showMemoryAbort("VIRTUAL MEMORY ERROR"); }

void closeStores()
{
    // Each store is closed before it is dropped, so its pages or file go back. A second call finds
    // nothing left to close.
    if (vmStores.ems) {
        vmStores.ems->medium->close();
        vmStores.ems.reset();
    }
    if (vmStores.disk) {
        vmStores.disk->medium->close();
        vmStores.disk.reset();
    }
    vmStores.swapPath.clear();
}

void resetStores()
{
    closeStores();
    bool arranged = vmStores.closeArranged;
    // This drops the EMS attempt flag and the swap identity too, so the next vmStore starts fresh.
    vmStores = VmStores{};
    vmStores.closeArranged = arranged; // the exit routine stays registered
}

StoreView emsStoreView() { return viewOf(vmStores.ems.get()); }
StoreView diskStoreView() { return viewOf(vmStores.disk.get()); }
const char* swapFilePath() { return vmStores.swapPath.c_str(); }

bool isSwapFile(std::string_view dosPath)
{
    dos::FileIdentity identity;
    // The file at the path matches only when it is a regular file with the identity recorded at
    // creation. A different file that has taken the name does not match.
    return vmStores.disk && dos::regularFileIdentity(dosPath, identity) && identity == vmStores.swapIdentity;
}

} // namespace toolkit
