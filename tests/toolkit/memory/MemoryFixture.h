#pragma once
// The program's start values for each test: a fresh far heap of the usual size and a fresh
// memory manager.
#include "FreshProgram.h"
#include "platform/pc/FreeHeap.h"
#include "toolkit/memory/ArenaAccess.h"
#include "toolkit/memory/Memory.h"
#include "toolkit/memory/MemoryGlobals.h"

#include <gtest/gtest.h>

namespace toolkit::testing {

class MemoryFixture : public ::test::FreshProgramTest {
protected:
    // A new start of the memory manager on a far heap of `freeBytes`.
    void startHeap(uint32_t freeBytes)
    {
        resetMemoryGlobals();
        pc::resetFreeHeap(freeBytes);
    }

    static uint32_t roomAtTop() { return handOutLimit() - arena.top; }
};

} // namespace toolkit::testing
