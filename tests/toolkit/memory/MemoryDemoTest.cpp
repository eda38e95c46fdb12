// The memory demo run headless under an input script: saved images go out to the swap file or to
// expanded memory and come back unchanged; a swap file that cannot be written brings up the abort
// box; the swap file is gone after the program ends.
#include "ChildProgram.h"
#include "PngReader.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Shot = ::test::PaletteImage;

class MemoryDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/carvix-memdemo-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        std::filesystem::create_directories(dir_ / "c");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The demo headless with drive C: in the test's folder, the settings given and its files
    // limited to `fileSizeBytes` (0: no limit).
    ::test::ProgramCall demo(const std::vector<std::string>& settings, const std::string& script, long fileSizeBytes = 0)
    {
        std::vector<std::string> environment{"CARVIX_VIDEO=headless", "CARVIX_ADAPTER=vga", "CARVIX_DRIVES=C=" + (dir_ / "c").string()};
        environment.insert(environment.end(), settings.begin(), settings.end());
        return {.program = CARVIX_BINARY_DIR "/tools/memory_demo", .environment = environment, .script = script,
                .fileSizeBytes = fileSizeBytes};
    }

    std::string shot(const char* name) { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

const char* pagingScript(const std::string& before, const std::string& cleared, const std::string& after)
{
    static std::string s;
    s = "wait 2\nshot " + before + "\nkey SPACE\nwait 2\nshot " + cleared + "\nkey SPACE\nwait 2\nshot " +
        after + "\n";
    return s.c_str();
}

TEST_F(MemoryDemoTest, ImagesPagedOutComeBackUnchangedAndTheSwapFileIsGoneAfter)
{
    struct Case {
        std::vector<std::string> settings;
        const char* store;  // where the images go
    };
    for (const Case& c : {Case{{"CARVIX_HEAP=150000"}, "C:\\VIRTRAM.$$$"},
                          Case{{"CARVIX_HEAP=150000", "CARVIX_EMS_PAGES=16"}, "expanded memory"}}) {
        const ::test::ProgramRun r =
            ::test::runProgram(demo(c.settings, pagingScript(shot("before.png"), shot("cleared.png"), shot("after.png"))));
        EXPECT_EQ(r.status, 1) << c.store;
        EXPECT_EQ(r.out, "BYE...\n") << c.store;
        EXPECT_NE(r.err.find(std::string(" to ") + c.store), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("paged out 0 "), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir_ / "c" / "VIRTRAM.$$$")) << c.store;

        Shot before, cleared, after;
        ASSERT_TRUE(::test::readPaletteImage(shot("before.png"), before));
        ASSERT_TRUE(::test::readPaletteImage(shot("cleared.png"), cleared));
        ASSERT_TRUE(::test::readPaletteImage(shot("after.png"), after));
        ASSERT_EQ(before.width, 640);
        int differing = 0, clearedNonBlack = 0, beforeColours = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                differing += before.at(x, y) != after.at(x, y);
                clearedNonBlack += cleared.at(x, y) != 0;
                beforeColours |= 1 << before.at(x, y);
            }
        EXPECT_EQ(beforeColours, 0xFFFF); // the pattern holds every colour
        EXPECT_LT(clearedNonBlack, 200);  // at most the pointer
        EXPECT_LT(differing, 200) << c.store;
    }
}

TEST_F(MemoryDemoTest, ASwapFileThatCannotBeWrittenBringsUpTheAbortBox)
{
    // A file-size limit stands for a full disk: the swap file needs more than it, the screenshot less.
    const ::test::ProgramRun r = ::test::runProgram(
        demo({"CARVIX_HEAP=150000"}, "wait 2\nkey SPACE\nwait 2\nshot " + shot("abort.png") + "\nkey ENTER\nwait 4\n", 51200));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "VIRTUAL MEMORY ERROR\n");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "c" / "VIRTRAM.$$$")); // deleted at exit

    Shot s;
    ASSERT_TRUE(::test::readPaletteImage(shot("abort.png"), s));
    EXPECT_EQ(s.at(60, 200), 15);   // the white box
    EXPECT_EQ(s.at(50, 200), 0);    // its outline
    EXPECT_EQ(s.at(320, 120), 0);
    EXPECT_EQ(s.at(320, 258), 0);
    EXPECT_EQ(s.at(589, 200), 0);   // the shadow
    EXPECT_EQ(s.at(590, 260), 0);
    EXPECT_EQ(s.at(545, 240), 0);   // the EXIT button's outline
    EXPECT_GT(s.count(150, 124, 490, 150, 4), 100);  // the title, in red over its light-red copy
    EXPECT_GT(s.count(150, 124, 490, 150, 12), 20);
    EXPECT_GT(s.count(100, 170, 540, 235, 0), 500);  // the lines of text
    EXPECT_GT(s.count(545, 242, 575, 252, 0), 20);   // EXIT
    EXPECT_EQ(s.count(60, 125, 140, 165, 0), 0);     // nothing but white left of the title
}

TEST_F(MemoryDemoTest, TheSwapFileIsGoneAfterSigterm)
{
    // The demo pages its images out, then waits for a very long time.
    std::string script = "wait 2\nkey SPACE\nwait 2\nkey SPACE\n";
    for (int i = 0; i < 8; ++i)
        script += "wait 2000000000\n";
    ::test::ChildProgram child(demo({"CARVIX_HEAP=150000"}, script));
    ASSERT_TRUE(child.started());
    for (int i = 0; i < 400 && child.err().find("paged out") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_NE(child.err().find("paged out"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "c" / "VIRTRAM.$$$"));
    child.signal(SIGTERM);
    ASSERT_TRUE(child.finish(60));
    EXPECT_EQ(child.status(), 143);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "c" / "VIRTRAM.$$$"));
}

} // namespace
