#pragma once
// A fresh far heap and memory manager for each test.
#include "platform/pc/FreeHeap.h"
#include "toolkit/memory/ArenaAccess.h"
#include "toolkit/memory/Memory.h"
#include "toolkit/memory/MemoryGlobals.h"

#include <gtest/gtest.h>

namespace toolkit::testing {

class MemoryFixture : public ::testing::Test {
protected:
    void SetUp() override { startHeap(450000); }
    void TearDown() override { resetMemoryGlobals(); }

    void startHeap(uint32_t freeBytes)
    {
        resetMemoryGlobals();
        pc::resetFreeHeap(freeBytes);
    }

    static uint32_t roomAtTop() { return handOutLimit() - arena.top; }
};

} // namespace toolkit::testing
