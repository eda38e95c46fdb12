// Shows the memory manager paging saved screen images out and in: a pattern is drawn, six
// rectangles of it are saved into the arena (the oldest saved images go to the store when the
// arena is full), the screen is cleared, and the images are read back and put in place. A key
// moves on from one step to the next. Try it with a small CARVIX_HEAP, with CARVIX_EMS_PAGES, or
// with a drive whose swap file cannot be written; a store failure shows the abort box.
#include "platform/graphics/Graphics.h"
#include "platform/host/HostSetup.h"
#include "platform/pc/BiosKeyboard.h"
#include "toolkit/BreakHandling.h"
#include "toolkit/Cursor.h"
#include "toolkit/GraphicsStart.h"
#include "toolkit/Globals.h"
#include "toolkit/Input.h"
#include "toolkit/StartInput.h"
#include "toolkit/memory/ArenaAccess.h"
#include "toolkit/memory/MemoryAbort.h"
#include "toolkit/memory/Memory.h"
#include "toolkit/memory/MemoryGlobals.h"
#include "toolkit/memory/VirtualMemory.h"

#include <cstdio>

using namespace toolkit;

namespace {

struct Saved {
    int x1, y1, x2, y2;
    uint32_t size = 0;
    ArenaAddress image;
    uint32_t handle = 0;
    bool pagedOut = false;
};

Saved saved[6] = {{0, 0, 319, 239, 0, {}, 0, false},   {320, 0, 639, 239, 0, {}, 0, false},  {0, 240, 319, 479, 0, {}, 0, false},
                  {320, 240, 639, 479, 0, {}, 0, false}, {160, 120, 479, 359, 0, {}, 0, false}, {100, 50, 300, 400, 0, {}, 0, false}};
int pagedOutCount = 0;

void drawPattern()
{
    const int maxX = gfx::getmaxx(), maxY = gfx::getmaxy();
    for (int band = 0; band * 40 <= maxX; ++band) {
        gfx::setfillstyle(gfx::solidFill, band % 16);
        gfx::bar(band * 40, 0, band * 40 + 39, maxY);
    }
    for (int i = 0; i < 40; ++i) {
        gfx::setcolor((i * 7) % 16);
        gfx::line(0, i * 12, maxX, maxY - i * 12);
    }
}

// Pages out the oldest image still in memory; false when there is none.
bool pageOutOldest()
{
    for (Saved& s : saved) {
        if (s.image.isNull() || s.pagedOut)
            continue;
        s.handle = vmStore(s.image, s.size);
        freeBlock(s.image, s.size);
        s.image = nullAddress;
        s.pagedOut = true;
        ++pagedOutCount;
        return true;
    }
    return false;
}

ArenaAddress imageMemory(uint32_t size)
{
    for (;;) {
        if (ArenaAddress a = allocImage(size))
            return a;
        if (!pageOutOldest())
            showMemoryAbort("MORE MEMORY PLEASE!!!");
    }
}

void waitForKey()
{
    for (;;) {
        int16_t x, y;
        readPointer(x, y);
        pollBreak();
        if (pc::bioskey(1) != 0) {
            pc::bioskey(0);
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    host::startHost();
    commandLine = {argc, argv};
    startGraphics();
    startInput();
    setPointerLimits(wholeScreen());
    inputState.breakAction = endWithBye;
    vmErrorHandler = vmErrorAbort;

    drawPattern();
    waitForKey();

    for (Saved& s : saved) {
        s.size = uint32_t(rasterOps.imageSize(s.x1, s.y1, s.x2, s.y2));
        s.image = imageMemory(s.size);
        rasterOps.getImage(s.x1, s.y1, s.x2, s.y2, arenaBytes(s.image, s.size));
    }
    gfx::setfillstyle(gfx::solidFill, 0);
    gfx::bar(0, 0, gfx::getmaxx(), gfx::getmaxy());
    waitForKey();

    for (Saved& s : saved) {
        if (s.pagedOut) {
            // The image itself is not yet back, so it cannot be paged out to make room for itself.
            s.pagedOut = false;
            s.image = imageMemory(s.size);
            vmRead(s.image, s.handle);
            vmFree(s.handle);
        }
        rasterOps.putImage(s.x1, s.y1, arenaBytes(s.image, s.size), gfx::copyPut);
        freeBlock(s.image, s.size);
        s.image = nullAddress;
    }
    std::fprintf(stderr, "paged out %d images to %s\n", pagedOutCount,
                 *swapFilePath() ? swapFilePath() : "expanded memory");
    for (;;)
        waitForKey();
}
