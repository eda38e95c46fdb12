/*
 * Tests how the host takes its settings from an environment map and how start-up refuses a bad
 * script. settingsFrom gets the variables as a map and returns video, scale, hold and script. The
 * death tests write a script under the test temp directory, set CARVIX_SCRIPT and
 * CARVIX_VIDEO=headless, call startHost and expect exit status 1 with a message that names the
 * problem.
 */
#include "platform/host/HostSetup.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace host {
namespace {

TEST(HostSettings, TheEnvironmentChoosesWindowScaleScriptAndHold)
{
    struct Case {
        std::map<std::string, std::string> env;
        const char* video;
        int scale, hold;
    };
    // With nothing set the video is headless, while DISPLAY or WAYLAND_DISPLAY gives a window.
    // CARVIX_VIDEO overrides both, and with DISPLAY set "browser" still gives a window. A scale of
    // 9 leaves the default 2, and a hold of 0 leaves the default 4.
    const Case cases[] = {
        {{}, "headless", 2, 4},
        {{{"DISPLAY", ":0"}}, "window", 2, 4},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, "window", 2, 4},
        {{{"DISPLAY", ":0"}, {"CARVIX_VIDEO", "headless"}}, "headless", 2, 4},
        {{{"CARVIX_VIDEO", "window"}}, "window", 2, 4},
        {{{"DISPLAY", ":0"}, {"CARVIX_VIDEO", "browser"}}, "window", 2, 4},
        {{{"CARVIX_SCALE", "3"}, {"CARVIX_SCRIPT_HOLD", "1000"}}, "headless", 3, 1000},
        {{{"CARVIX_SCALE", "9"}, {"CARVIX_SCRIPT_HOLD", "0"}}, "headless", 2, 4},
        {{{"CARVIX_SCALE", "2x"}, {"CARVIX_SCRIPT_HOLD", "1"}}, "headless", 2, 1},
    };
    for (const auto& c : cases) {
        const HostSettings s = settingsFrom(c.env);
        EXPECT_EQ(s.video, c.video);
        EXPECT_EQ(s.scale, c.scale);
        EXPECT_EQ(s.hold, c.hold);
    }
    EXPECT_EQ(settingsFrom({{"CARVIX_SCRIPT", "a.txt"}}).script, "a.txt");
}

TEST(HostSetupDeathTest, AnUnreadableScriptStopsWithItsLineNumber)
{
    const std::string path = ::testing::TempDir() + "carvix_bad_script.txt";
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_TRUE(f);
    std::fputs("move 1 2\n# fine\nfly away\n", f);
    std::fclose(f);
    // EXPECT_EXIT runs the block in a child process, so these setenv calls do not reach later
    // tests.
    EXPECT_EXIT(
        {
            setenv("CARVIX_SCRIPT", path.c_str(), 1);
            setenv("CARVIX_VIDEO", "headless", 1);
            startHost();
        },
        ::testing::ExitedWithCode(1), "line 3");
}

// A script path that is no readable regular file stops the program with a message naming it,
// before anything is played; opening a pipe or a device must not hang or read for ever either.
TEST(HostSetupDeathTest, AScriptThatIsNoReadableFileIsNamedAndRefused)
{
    // The pid keeps separate test processes from sharing one FIFO. The remove before mkfifo clears
    // a leftover, since mkfifo fails on an existing path.
    const std::string fifo = ::testing::TempDir() + "carvix_script_fifo_" + std::to_string(getpid());
    std::remove(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        const char* says;
    };
    // Opening a FIFO for reading blocks until a writer appears, so the pipe case only finishes if
    // startHost refuses it by type rather than by reading it.
    const Case cases[] = {
        {::testing::TempDir(), "a directory"},
        {"/dev/zero", "a device"},
        {fifo, "a pipe"},
        {"/proc/self/mem", "cannot read"},  // a regular file whose reading fails
        {::testing::TempDir() + "carvix_no_such_script.txt", "No such file"},
    };
    // The expected message may give the path before or after the reason, and the pattern accepts
    // either order.
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                setenv("CARVIX_SCRIPT", c.path.c_str(), 1);
                setenv("CARVIX_VIDEO", "headless", 1);
                startHost();
            },
            ::testing::ExitedWithCode(1), "(" + c.path + ".*" + c.says + "|" + c.says + ".*" + c.path + ")")
            << c.path;
    }
    std::remove(fifo.c_str());
}

TEST(HostSetupDeathTest, ATooLongScriptLineIsRefusedByItsNumber)
{
    const std::string path = ::testing::TempDir() + "carvix_long_line.txt";
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_TRUE(f);
    std::fprintf(f, "wait 1\n# %s\nwait 1\n", std::string(maxScriptLineLength - 2, 'x').c_str());
    std::fprintf(f, "# %s\n", std::string(maxScriptLineLength - 1, 'x').c_str());
    std::fclose(f);
    EXPECT_EXIT(
        {
            setenv("CARVIX_SCRIPT", path.c_str(), 1);
            setenv("CARVIX_VIDEO", "headless", 1);
            startHost();
        },
        ::testing::ExitedWithCode(1), "line 4: longer than 1024");
    std::remove(path.c_str());
}

} // namespace
} // namespace host
