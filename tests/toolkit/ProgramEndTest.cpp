// Every way of ending the program reaches it wherever it waits: the end of an input script, a
// Ctrl-Break line of the script and SIGINT take the Ctrl-Break path ("BYE...", exit routines,
// status 1) at the program's next input poll of any kind; SIGTERM, SIGHUP and SIGQUIT end it
// through its exit routines; a second signal ends a program that does not poll at all.
#include "ChildProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <cstdio>

namespace toolkit::test {
namespace {

const std::string program = std::string(CARVIX_BINARY_DIR) + "/tests/toolkit/toolkit_waiting_program";

std::vector<std::string> headless(const std::string& script)
{
    return {"CARVIX_VIDEO=headless", "CARVIX_ADAPTER=vga", "CARVIX_SCRIPT=" + script};
}

int count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(ProgramEnd, TheEndOfAScriptAndACtrlBreakLineEndEveryWait)
{
    for (const char* wait : {"pointer", "keyring", "bioskey", "button"}) {
        const std::string shot = ::testing::TempDir() + "after_break_" + wait + ".png";
        std::remove(shot.c_str());
        struct Ending {
            const char* what;
            std::string script;
        };
        const Ending endings[] = {
            {"the script's end", "move 10 10\nwait 3\n"},
            {"a Ctrl-Break line", "move 10 10\nkey CTRL+BREAK\nwait 20\nshot " + shot + "\n"},
        };
        for (const Ending& ending : endings) {
            const std::string script = ::test::temporaryFile("end_script", ending.script);
            ::test::ChildProgram child(program, {wait}, headless(script));
            ASSERT_TRUE(child.finish(20)) << wait << ", " << ending.what << ": still waiting";
            EXPECT_EQ(child.status(), 1) << wait << ", " << ending.what;
            EXPECT_EQ(child.out(), "waiting\nBYE...\n") << wait << ", " << ending.what;
            EXPECT_EQ(count(child.err(), "exit routines ran"), 1) << wait << ", " << ending.what;
            std::remove(script.c_str());
        }
        FILE* f = std::fopen(shot.c_str(), "r");
        EXPECT_EQ(f, nullptr) << wait << ": the break ended the program before the script went on";
        if (f) std::fclose(f);
    }
}

TEST(ProgramEnd, SigintIsACtrlBreakAndEndSignalsRunTheExitRoutines)
{
    struct Case {
        int signal;
        int status;
        const char* out;
    };
    const Case cases[] = {
        {SIGINT, 1, "waiting\nBYE...\n"},
        {SIGTERM, 128 + SIGTERM, "waiting\n\n"},
        {SIGHUP, 128 + SIGHUP, "waiting\n\n"},
        {SIGQUIT, 128 + SIGQUIT, "waiting\n\n"},
    };
    // A script long enough never to end by itself while the test runs.
    const std::string script = ::test::temporaryFile("long_script", "wait 2000000000\n");
    for (const Case& c : cases) {
        ::test::ChildProgram child(program, {"pointer"}, headless(script));
        ASSERT_TRUE(child.waitForOutput("waiting", 20)) << c.signal;
        child.signal(c.signal);
        ASSERT_TRUE(child.finish(20)) << c.signal;
        EXPECT_EQ(child.status(), c.status) << c.signal;
        EXPECT_EQ(child.out(), c.out) << c.signal << ": the text screen comes back once";
        EXPECT_EQ(count(child.err(), "exit routines ran"), 1) << c.signal;
    }
    std::remove(script.c_str());
}

TEST(ProgramEnd, ASecondSignalEndsAProgramThatNeverPolls)
{
    const std::string script = ::test::temporaryFile("long_script", "wait 2000000000\n");
    for (int signal : {SIGTERM, SIGINT}) {
        ::test::ChildProgram child(program, {"busy"}, headless(script));
        ASSERT_TRUE(child.waitForOutput("waiting", 20)) << signal;
        child.signal(signal);
        EXPECT_FALSE(child.finish(0.3)) << signal << ": one signal waits for a poll";
    }
    for (int signal : {SIGTERM, SIGINT}) {
        ::test::ChildProgram child(program, {"busy"}, headless(script));
        ASSERT_TRUE(child.waitForOutput("waiting", 20)) << signal;
        child.signal(signal);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        child.signal(signal);
        ASSERT_TRUE(child.finish(10)) << signal;
        EXPECT_EQ(child.status(), 128 + signal) << signal;
        EXPECT_EQ(count(child.err(), "exit routines ran"), 1) << signal;
    }
    std::remove(script.c_str());
}

// A window asked for where no display can be opened is no display at all: the program refuses to
// run rather than running unseen (on a display driver that shows nothing), script or not.
TEST(ProgramEnd, AWindowWithoutADisplayIsRefused)
{
    const std::string script = ::test::temporaryFile("short_script", "wait 2\n");
    const std::vector<std::vector<std::string>> environments = {
        {"CARVIX_VIDEO=window", "DISPLAY=:97", "-WAYLAND_DISPLAY", "-SDL_VIDEODRIVER"},
        {"CARVIX_VIDEO=window", "-DISPLAY", "-WAYLAND_DISPLAY", "-SDL_VIDEODRIVER"},
        {"-CARVIX_VIDEO", "DISPLAY=:97", "-WAYLAND_DISPLAY", "-SDL_VIDEODRIVER"},
        {"CARVIX_VIDEO=window", "DISPLAY=:97", "SDL_VIDEODRIVER=offscreen"},
        {"CARVIX_VIDEO=window", "DISPLAY=:97", "-WAYLAND_DISPLAY", "CARVIX_SCRIPT=" + script},
    };
    for (auto environment : environments) {
        std::string settings;
        for (const std::string& setting : environment) settings += setting + " ";
        // The display libraries SDL tries keep allocations to the end of the process; the
        // sanitizer build would report them and change the exit status.
        environment.push_back("ASAN_OPTIONS=detect_leaks=0");
        ::test::ChildProgram child(program, {"pointer"}, environment);
        ASSERT_TRUE(child.finish(20)) << settings << ": runs unseen";
        EXPECT_EQ(child.status(), 99) << settings << child.err();
        EXPECT_EQ(child.out(), "Sorry, this program will not run on this monitor.\n") << settings;
    }
    std::remove(script.c_str());
}

} // namespace
} // namespace toolkit::test
