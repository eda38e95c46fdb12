// The editor's first words when it cannot start: where no display can be opened, and with a
// CARVIX_HEAP too small for its memory, it says what to set.
#include "EditorSession.h"

#include "ChildProgram.h"

#include <gtest/gtest.h>

namespace editortest {
namespace {

using StartMessages = EditorSession;

const std::string carvix = std::string(CARVIX_BINARY_DIR) + "/src/editor/carvix";

// Where no display can be opened the refusal stays as it was (status 99, the one line on standard
// output), and standard error says in one line how to run the editor. A display adapter the
// editor cannot use is no matter of settings: no such line then.
TEST(StartMessagesNoDisplay, SaysHowToRun)
{
    const std::string script = ::test::temporaryFile("start_script", "wait 2\n");
    struct Case {
        const char* name;
        std::vector<std::string> environment;
        bool hint;
    };
    for (const Case& c : {Case{"a window on a display that is not there",
                               {"CARVIX_VIDEO=window", "DISPLAY=:97", "-WAYLAND_DISPLAY", "-SDL_VIDEODRIVER", "-CARVIX_SCRIPT"}, true},
                          Case{"no display and no script", {"-CARVIX_VIDEO", "-DISPLAY", "-WAYLAND_DISPLAY", "-CARVIX_SCRIPT"}, true},
                          Case{"a monochrome adapter", {"CARVIX_VIDEO=headless", "CARVIX_ADAPTER=mda", "CARVIX_SCRIPT=" + script}, false}}) {
        std::vector<std::string> environment = c.environment;
        // The display libraries keep allocations to the end; leak reports would change the status.
        environment.push_back("ASAN_OPTIONS=detect_leaks=0");
        ::test::ChildProgram child(carvix, {}, environment);
        ASSERT_TRUE(child.finish(30)) << c.name;
        EXPECT_EQ(child.status(), 99) << c.name;
        EXPECT_EQ(child.out(), "Sorry, this program will not run on this monitor.\n") << c.name;
        const std::string err = child.err();
        const size_t at = err.find("CARVIX_VIDEO=headless");
        EXPECT_EQ(at != std::string::npos, c.hint) << c.name << ": " << err;
        if (at == std::string::npos) continue;
        const size_t start = err.rfind('\n', at) == std::string::npos ? 0 : err.rfind('\n', at) + 1;
        const std::string line = err.substr(start, err.find('\n', at) - start);
        EXPECT_NE(line.find("DISPLAY"), std::string::npos) << line;
        EXPECT_NE(line.find("CARVIX_SCRIPT"), std::string::npos) << line;
    }
}

// A heap too small for the memory arena ends with status 253 and a line naming the setting and
// the smallest value that starts on that display; with that value the editor comes up as with the
// default heap, with a thousand bytes less it does not (the memory abort box).
TEST_F(StartMessages, TooSmallAHeapNamesTheSmallestThatStarts)
{
    struct Case {
        const char* adapter;
        int smallest;
    };
    for (const Case c : {Case{"vga", 166000}, Case{"herc", 129000}}) {
        SCOPED_TRACE(c.adapter);
        const std::string adapter = std::string("CARVIX_ADAPTER=") + c.adapter;
        const Result refused = run(Script().wait(2), {adapter, "CARVIX_HEAP=10"});
        EXPECT_EQ(refused.status, 253);
        EXPECT_EQ(refused.output, "CARVIX_HEAP is too small to start; the smallest value that starts is "
                                      + std::to_string(c.smallest) + ".\n");
        for (const auto& [heap, name] : {std::pair{450000, "default.png"}, std::pair{c.smallest, "smallest.png"},
                                         std::pair{c.smallest - 1000, "less.png"}})
            run(Script().wait(2).shot(path(name)), {adapter, "CARVIX_HEAP=" + std::to_string(heap)});
        const auto standard = shotOf("default.png");
        EXPECT_EQ(shotOf("smallest.png").pixels, standard.pixels);
        EXPECT_NE(shotOf("less.png").pixels, standard.pixels);
    }
}

}  // namespace
}  // namespace editortest
