#pragma once
// Every test starts where a program starts: each subsystem's globals at their start values, a
// new machine, no exit routines. The resets live beside the globals they reset and
// resetProgramState (src/ProgramState.h) calls them all; a subsystem with globals of its own adds
// its reset there, and every fixture derived from FreshProgramTest gets it.
#include "platform/pc/Adapter.h"

#include <gtest/gtest.h>

namespace test {

// All globals back to their start values, on a new machine fitted with `adapter`.
void resetAllGlobals(pc::Adapter adapter = pc::Adapter::vga);

class FreshProgramTest : public ::testing::Test {
protected:
    void SetUp() override { resetAllGlobals(); }
};

// The same start as a member, for a fixture whose other members set globals up as they are built
// (a screen fitting its raster driver): declared first, it resets before they are made.
struct FreshProgram {
    explicit FreshProgram(pc::Adapter adapter = pc::Adapter::vga) { resetAllGlobals(adapter); }
};

} // namespace test
