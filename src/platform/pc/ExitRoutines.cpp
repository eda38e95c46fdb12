#include "platform/pc/ExitRoutines.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace pc {

namespace {

struct Entry {
    std::string name;
    ExitRoutine routine;
    bool ran = false;
};

// The list lives for the whole process and is never destroyed, so that the run at exit never
// finds it gone, whatever order the static objects are taken down in.
struct ExitList {
    std::vector<Entry> entries;
    bool started = false;
    bool hookArranged = false;
    bool inAtExit = false;  // the run that the C library's exit makes is under way
};

ExitList& list()
{
    static ExitList* theList = new ExitList;
    return *theList;
}

void runAtExit()
{
    list().inAtExit = true;
    runExitRoutines();
}

} // namespace

void addExitRoutine(const char* name, ExitRoutine routine)
{
    ExitList& l = list();
    if (hasExitRoutine(name)) return;
    l.entries.push_back(Entry{name, std::move(routine), false});
    // A return from main or a plain exit still runs the list. Arranged at the first routine, so
    // that it runs before the static objects made so far are destroyed.
    if (!l.hookArranged) {
        l.hookArranged = true;
        std::atexit(runAtExit);
    }
}

bool hasExitRoutine(const char* name)
{
    for (const Entry& e : list().entries)
        if (e.name == name) return true;
    return false;
}

void runExitRoutines()
{
    ExitList& l = list();
    l.started = true;
    // Last added first; each is marked as run before it runs, so that one which ends the
    // program itself is not run again by the exit that follows.
    for (;;) {
        std::size_t index = l.entries.size();
        while (index > 0 && l.entries[index - 1].ran) --index;
        if (index == 0) break;
        Entry& entry = l.entries[index - 1];
        entry.ran = true;
        ExitRoutine routine = entry.routine;
        if (routine) routine();
    }
}

bool exitRoutinesStarted() { return list().started; }

void exitProgram(int status)
{
    if (list().inAtExit) {
        // A routine ends the program while the list runs: the rest run now, and exit may not be
        // called again from inside the C library's exit.
        runExitRoutines();
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(status);
    }
    // The C library's exit runs the list in its place among the routines registered with atexit
    // (the later registered first), then flushes the streams.
    std::exit(status);
}

void resetExitRoutines()
{
    ExitList& l = list();
    l.entries.clear();
    l.started = false;
}

} // namespace pc
