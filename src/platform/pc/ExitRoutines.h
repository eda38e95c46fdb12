#pragma once
// The program's exit routines: one ordered list, each routine added once under a name, all of
// them run once on every way out of the program: a normal end, the toolkit's fatal exit and its
// Ctrl-Break action, the end of an input script, SIGTERM, SIGHUP and SIGQUIT, a closed window or
// a lost display connection. The machine they may draw on (video memory, BIOS data, the host) is
// never destroyed at exit, so a routine can always put the screen back or remove a file.
//
//     pc::addExitRoutine("swap file", [] { std::remove("VIRTRAM.$$$"); });
#include <functional>

namespace pc {

using ExitRoutine = std::function<void()>;

// Adds `routine` to the list under `name`; a name already in the list keeps its first routine.
// The routines run in the reverse order of adding, the last added first, as the run time's own
// exit list runs (so what was set up last is taken down first).
void addExitRoutine(const char* name, ExitRoutine routine);

// True when a routine of that name is in the list.
bool hasExitRoutine(const char* name);

// Ends the program with `status` through the C library's exit, which runs the list (unless it
// already ran) in its place among the routines registered with atexit: the list counts as
// registered when its first routine was added. The machine and the graphics library's state
// exist before any routine is added and are never destroyed, so the routines always find them.
[[noreturn]] void exitProgram(int status);

// Runs every routine not yet run, once; a routine that ends the program itself (by calling
// exitProgram) leaves the rest to run after it. Safe to call more than once.
void runExitRoutines();

// True once the routines have started to run.
bool exitRoutinesStarted();

// Empties the list and forgets that it ran (tests, between cases).
void resetExitRoutines();

} // namespace pc
