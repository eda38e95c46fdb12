/*
 * Moves panels' saved images between the image arena and the memory manager's store.
 * panelOutOfMemory calls makeRoom, which pages panels out from the bottom of the stack upward
 * until a large enough block is free.
 */
#include "toolkit/panels/ImagePaging.h"

#include "toolkit/memory/Memory.h"
#include "toolkit/memory/MemoryAbort.h"
#include "toolkit/memory/VirtualMemory.h"
#include "toolkit/panels/PanelMemory.h"

namespace toolkit {

void pageOutImage(Panel* panel)
{
    if (panel->locked || panel->pinned || panel->pagedOut || panel->image == nullAddress) return;
    panel->vmHandle = vmStore(panel->image, panel->imageSize);
    giveImageBlock(panel->image, panel->imageSize);
    panel->pagedOut = 1;
    panel->image = nullAddress;
}

bool makeRoom(uint32_t size)
{
    Panel* lowest = panelStack;
    while (lowest && lowest->next) lowest = lowest->next;
    for (Panel* p = lowest; p; p = p->prev) {
        // This is checked before each page-out, so panels nearer the top stay in memory once a
        // block of size bytes is free.
        if (largestImageBlock() >= size) return true;
        pageOutImage(p);
    }
    return largestImageBlock() >= size;
}

void pageInImage(Panel* panel)
{
    if (!panel->pagedOut) return;
    panel->image = takeImageBlock(panel->imageSize);
    vmRead(panel->image, panel->vmHandle);
    vmFree(panel->vmHandle);
    panel->pagedOut = 0;
    panel->vmHandle = 0;
}

int panelOutOfMemory(uint32_t size)
{
    if (!makeRoom(size + 8192) && !makeRoom(size)) showMemoryAbort("MORE MEMORY PLEASE!!!");
    return 2;
}

} // namespace toolkit
