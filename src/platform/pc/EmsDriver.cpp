/*
 * Emulates an expanded memory driver: a fixed table of handles, each owning heap pages, and a
 * frame of physical slots that each name one handle's logical page. All state sits in one
 * EmsState, built from CARVIX_EMS_PAGES on first use and replaced whole by resetEms; a page count
 * of zero means no driver. Mapping only records the handle and page, and framePage resolves it on
 * each access, so writes go straight into the owning page.
 */
#include "platform/pc/EmsDriver.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <vector>

namespace pc::ems {

namespace {

using Page = std::array<uint8_t, pageSize>;

struct Handle {
    bool open = false;
    std::vector<std::unique_ptr<Page>> pages;
};

struct Mapping {
    int handle = -1;
    uint16_t logical = 0;
};

struct EmsState {
    bool started = false;
    uint16_t total = 0;
    uint16_t allocated = 0;
    std::array<Handle, handleLimit> handles;
    std::array<Mapping, physicalPages> frame;
    std::array<Page, physicalPages> unmapped{};
};

// Kept on the heap: four unmapped pages and the handle table are large for static storage.
std::unique_ptr<EmsState> state;

// Any call made before resetEms builds the state from the environment, so the driver works without
// setup.
EmsState& ems()
{
    if (!state)
        resetEms();
    return *state;
}

bool validHandle(uint16_t handle)
{
    // Handle 0 is never valid here, and allocatePages never hands it out.
    return handle >= 1 && handle < handleLimit && ems().handles[handle].open;
}

void dropMappingsBeyond(int handle, size_t pages)
{
    // Clears each frame slot that shows this handle's page at index pages or beyond; with 0 it
    // clears all of them.
    for (Mapping& m : ems().frame)
        if (m.handle == handle && m.logical >= pages)
            m = Mapping{};
}

} // namespace

uint16_t emsPagesFromEnvironment(const char* text)
{
    if (text == nullptr || *text == '\0')
        return 0;
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    // Anything but a whole non-negative decimal number gives 0, which leaves the driver absent:
    // "12x" and "-3" both do.
    if (errno != 0 || end == text || *end != '\0' || value < 0)
        return 0;
    return value > largestPageCount ? largestPageCount : uint16_t(value);
}

void resetEms(uint16_t pages)
{
    state = std::make_unique<EmsState>();
    state->started = true;
    state->total = pages > largestPageCount ? largestPageCount : pages;
}

void resetEms() { resetEms(emsPagesFromEnvironment(std::getenv("CARVIX_EMS_PAGES"))); }

bool driverPresent() { return ems().total != 0; }

bool deviceExists(std::string_view name)
{
    // Device names are matched as DOS does, without regard to case.
    if (name.size() != deviceName.size() || !driverPresent())
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i] >= 'a' && name[i] <= 'z' ? char(name[i] - 'a' + 'A') : name[i];
        if (c != deviceName[i])
            return false;
    }
    return true;
}

uint8_t getStatus() { return driverPresent() ? status::ok : status::internalError; }

uint8_t getPageFrame(uint16_t& segment)
{
    if (!driverPresent())
        return status::internalError;
    segment = frameSegment;
    return status::ok;
}

uint8_t getPageCounts(uint16_t& unallocated, uint16_t& total)
{
    if (!driverPresent())
        return status::internalError;
    unallocated = uint16_t(ems().total - ems().allocated);
    total = ems().total;
    return status::ok;
}

uint8_t allocatePages(uint16_t count, uint16_t& handle)
{
    if (!driverPresent())
        return status::internalError;
    EmsState& s = ems();
    // The checks run in this order, so with 8 pages in total and 6 allocated, a request for 3 gets
    // moreThanFree while a request for 9 gets moreThanTotal.
    if (count == 0)
        return status::zeroPages;
    if (count > s.total)
        return status::moreThanTotal;
    if (count > s.total - s.allocated)
        return status::moreThanFree;
    for (int h = 1; h < handleLimit; ++h) {
        if (s.handles[h].open)
            continue;
        s.handles[h].open = true;
        for (uint16_t i = 0; i < count; ++i)
            s.handles[h].pages.push_back(std::make_unique<Page>());
        s.allocated = uint16_t(s.allocated + count);
        handle = uint16_t(h);
        return status::ok;
    }
    return status::noMoreHandles;
}

uint8_t mapPage(int physical, uint16_t logical, uint16_t handle)
{
    if (!driverPresent())
        return status::internalError;
    if (!validHandle(handle))
        return status::invalidHandle;
    if (physical < 0 || physical >= physicalPages)
        return status::physicalPageOutOfRange;
    if (logical >= ems().handles[handle].pages.size())
        return status::logicalPageOutOfRange;
    ems().frame[physical] = {handle, logical};
    return status::ok;
}

uint8_t reallocatePages(uint16_t handle, uint16_t& count)
{
    if (!driverPresent())
        return status::internalError;
    if (!validHandle(handle))
        return status::invalidHandle;
    EmsState& s = ems();
    Handle& h = s.handles[handle];
    uint16_t owned = uint16_t(h.pages.size());
    if (count > s.total) {
        // On failure, count is set back to the number of pages the handle holds, so the caller
        // sees its unchanged size.
        count = owned;
        return status::moreThanTotal;
    }
    if (count > owned && count - owned > s.total - s.allocated) {
        count = owned;
        return status::moreThanFree;
    }
    while (h.pages.size() < count)
        h.pages.push_back(std::make_unique<Page>());
    // Growing adds zeroed pages and shrinking drops the tail; mappings into dropped pages are
    // cleared next, so framePage never indexes past the end. Going from 4 pages to 2 lowers
    // allocated by 2.
    h.pages.resize(count);
    dropMappingsBeyond(handle, count);
    s.allocated = uint16_t(s.allocated - owned + count);
    return status::ok;
}

uint8_t releasePages(uint16_t handle)
{
    if (!driverPresent())
        return status::internalError;
    if (!validHandle(handle))
        return status::invalidHandle;
    EmsState& s = ems();
    Handle& h = s.handles[handle];
    s.allocated = uint16_t(s.allocated - h.pages.size());
    dropMappingsBeyond(handle, 0);
    h = Handle{};
    return status::ok;
}

uint8_t* framePage(int physical)
{
    EmsState& s = ems();
    if (physical < 0 || physical >= physicalPages)
        return nullptr;
    const Mapping& m = s.frame[physical];
    // A slot with no mapping returns its own scratch page, so writes to it are kept until the
    // state is reset.
    if (m.handle < 0)
        return s.unmapped[physical].data();
    return s.handles[m.handle].pages[m.logical]->data();
}

int openHandleCount()
{
    int n = 0;
    for (const Handle& h : ems().handles)
        n += h.open ? 1 : 0;
    return n;
}

} // namespace pc::ems
