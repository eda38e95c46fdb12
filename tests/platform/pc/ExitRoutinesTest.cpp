// The exit routines: one ordered list, each routine run once, on every way out of the program.
// Each case runs in a child process; the routines write what they do to a file the test reads.
#include "MachineFixture.h"

#include "platform/pc/ExitRoutines.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace pc {
namespace {

std::string logPath()
{
    static int n = 0;
    return ::testing::TempDir() + "exit_routines_" + std::to_string(getpid()) + "_" + std::to_string(++n) + ".log";
}

// Appends `word` and a blank to the log file, unbuffered, so that nothing is lost however the
// process ends.
void note(const std::string& path, const char* word)
{
    if (FILE* f = std::fopen(path.c_str(), "a")) {
        std::fprintf(f, "%s ", word);
        std::fclose(f);
    }
}

std::string logged(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::remove(path.c_str());
    return text.str();
}

// Three routines named a, b, c added in that order; a second "b" must not be added.
void addThree(const std::string& path)
{
    resetExitRoutines();
    addExitRoutine("a", [path] { note(path, "a"); });
    addExitRoutine("b", [path] { note(path, "b"); });
    addExitRoutine("b", [path] { note(path, "b-again"); });
    addExitRoutine("c", [path] { note(path, "c"); });
}

TEST(ExitRoutinesDeathTest, RunOnceLastAddedFirstOnEveryWayOut)
{
    struct Way {
        const char* what;
        void (*leave)();
        int status;
    };
    const Way ways[] = {
        {"exitProgram", [] { exitProgram(5); }, 5},
        {"a plain exit", [] { std::exit(6); }, 6},
        {"the DOS break vector", [] { raiseInterrupt(vector::ctrlC); }, 1},
    };
    for (const Way& way : ways) {
        const std::string path = logPath();
        EXPECT_EXIT(
            {
                installMachine(std::make_unique<Machine>(Adapter::vga));
                addThree(path);
                way.leave();
            },
            ::testing::ExitedWithCode(way.status), "")
            << way.what;
        EXPECT_EQ(logged(path), "c b a ") << way.what;
    }
}

TEST(ExitRoutinesDeathTest, ARoutineThatEndsTheProgramLeavesTheRestToRunOnce)
{
    const std::string path = logPath();
    EXPECT_EXIT(
        {
            addThree(path);
            // As a routine that reports a failure through the program's own exit would.
            addExitRoutine("ends", [path] {
                note(path, "ends");
                exitProgram(9);
            });
            exitProgram(2);
        },
        ::testing::ExitedWithCode(9), "");
    EXPECT_EQ(logged(path), "ends c b a ");
}

TEST(ExitRoutinesDeathTest, EndSignalsLeaveThroughTheRoutinesAtTheNextPoll)
{
    for (int signal : {SIGTERM, SIGHUP, SIGQUIT}) {
        const std::string path = logPath();
        EXPECT_EXIT(
            {
                installMachine(std::make_unique<Machine>(Adapter::vga));
                addThree(path);
                installSignalHandlers();
                std::raise(signal);
                note(path, "polls");
                pollInput();
                note(path, "not-ended");
            },
            ::testing::ExitedWithCode(128 + signal), "")
            << signal;
        EXPECT_EQ(logged(path), "polls c b a ") << signal;
    }
}

TEST(ExitRoutinesDeathTest, ASecondSignalEndsAProgramThatDoesNotPoll)
{
    for (int signal : {SIGTERM, SIGINT}) {
        const std::string path = logPath();
        EXPECT_EXIT(
            {
                installMachine(std::make_unique<Machine>(Adapter::vga));
                addThree(path);
                installSignalHandlers();
                std::raise(signal);
                note(path, "busy");
                std::raise(signal);
                note(path, "not-ended");
            },
            ::testing::ExitedWithCode(128 + signal), "")
            << signal;
        EXPECT_EQ(logged(path), "busy c b a ") << signal;
    }
}

} // namespace
} // namespace pc
