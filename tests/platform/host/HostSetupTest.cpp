#include "platform/host/HostSetup.h"

#include <gtest/gtest.h>

namespace host {
namespace {

TEST(HostSettings, TheEnvironmentChoosesWindowScaleScriptAndHold)
{
    struct Case {
        std::map<std::string, std::string> env;
        bool window;
        int scale, hold;
    };
    const Case cases[] = {
        {{}, false, 2, 4},
        {{{"DISPLAY", ":0"}}, true, 2, 4},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, true, 2, 4},
        {{{"DISPLAY", ":0"}, {"CARVIX_VIDEO", "headless"}}, false, 2, 4},
        {{{"CARVIX_VIDEO", "window"}}, true, 2, 4},
        {{{"CARVIX_SCALE", "3"}, {"CARVIX_SCRIPT_HOLD", "1000"}}, false, 3, 1000},
        {{{"CARVIX_SCALE", "9"}, {"CARVIX_SCRIPT_HOLD", "0"}}, false, 2, 4},
        {{{"CARVIX_SCALE", "2x"}, {"CARVIX_SCRIPT_HOLD", "1"}}, false, 2, 1},
    };
    for (const auto& c : cases) {
        const HostSettings s = settingsFrom(c.env);
        EXPECT_EQ(s.window, c.window);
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
    EXPECT_EXIT(
        {
            setenv("CARVIX_SCRIPT", path.c_str(), 1);
            setenv("CARVIX_VIDEO", "headless", 1);
            startHost();
        },
        ::testing::ExitedWithCode(1), "line 3");
}

} // namespace
} // namespace host
