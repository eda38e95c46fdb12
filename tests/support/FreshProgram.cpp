/*
 * Forwards resetAllGlobals to resetProgramState with the given adapter.
 */
#include "FreshProgram.h"

#include "ProgramState.h"

namespace test {

void resetAllGlobals(pc::Adapter adapter) { resetProgramState(adapter); }

} // namespace test
