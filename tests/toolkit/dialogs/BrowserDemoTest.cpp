// The file browser in the menu demo, over a directory tree of its own mapped as drive C:.
#include "DemoGeometry.h"
#include "DemoRunner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

namespace toolkit::testing {
namespace {

namespace fs = std::filesystem;

class BrowserDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::path(::testing::TempDir()) / ("browser_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Sub" / "nest");
        touch(root / "root.pcb");
        touch(root / "Sub" / "nest" / "DEEP.PCB");
        touch(root / "Sub" / "other.txt");
        touch(root / "Sub" / "a name far too long.pcb");  // not an 8.3 name: never listed
        for (int i = 1; i <= 9; ++i) touch(root / "Sub" / ("F" + std::to_string(i) + ".PCB"));
    }
    void TearDown() override { fs::remove_all(root); }

    static void touch(const fs::path& p) { std::ofstream(p) << "QUIT\n"; }

    DemoResult save(const std::string& steps)
    {
        return runMenuDemo(choose(fileTitle(), fileItem(fileItems::saveAs)) + steps, {"CARVIX_DRIVES=C=" + root.string()});
    }

    // The "SAVE r [result] [mask]" line.
    static std::string saved(const DemoResult& run)
    {
        const auto at = run.output.find("SAVE ");
        return at == std::string::npos ? "" : run.output.substr(at, run.output.find('\n', at) - at);
    }

    fs::path root;
};

std::string clickThen(Point p) { return click(p) + "wait 4\n"; }

TEST_F(BrowserDemoTest, TypedNameOfAFileThatDoesNotExistIsReturnedInItsDirectory)
{
    // Root: the directory SUB first, then ROOT.PCB; into SUB, then a typed name, accepted.
    const DemoResult run = save(clickThen(browser::row(0)) + clickThen(browser::name()) + "type new.pcb\nkey ENTER\nwait 4\n"
                                + clickThen(browser::ok()));
    EXPECT_EQ(saved(run), "SAVE 1 [C:\\SUB\\NEW.PCB] [C:\\SUB\\*.PCB]") << run.output;
    EXPECT_TRUE(run.said("PANELS 1 DESKTOP UNTOUCHED")) << run.output;
    EXPECT_TRUE(run.said("BYE...")) << run.output;
    EXPECT_FALSE(fs::exists(root / "Sub" / "NEW.PCB"));
}

TEST_F(BrowserDemoTest, ChoosingAFileFillsTheNameAndCancelReturnsNothing)
{
    const DemoResult chosen = save(clickThen(browser::row(1)) + clickThen(browser::ok()));
    EXPECT_EQ(saved(chosen), "SAVE 1 [C:\\ROOT.PCB] [C:\\*.PCB]") << chosen.output;
    const DemoResult cancelled = save(clickThen(browser::row(1)) + clickThen(browser::cancel()));
    EXPECT_EQ(saved(cancelled), "SAVE 0 [] [C:\\*.PCB]") << cancelled.output;
    // Accepting with an empty name is cancelling.
    const DemoResult empty = save(clickThen(browser::ok()));
    EXPECT_EQ(saved(empty), "SAVE 0 [] [C:\\*.PCB]") << empty.output;
}

TEST_F(BrowserDemoTest, WalksUpToTheDriveListAndBackDown)
{
    // SUB, up to the root, up to the drives A: to C:; C: shows its root with the old pattern.
    const std::string up = clickThen(browser::row(0)) + clickThen(browser::parent()) + clickThen(browser::parent());
    const DemoResult backToC = save(up + clickThen(browser::row(2)) + clickThen(browser::row(1)) + clickThen(browser::ok()));
    EXPECT_EQ(saved(backToC), "SAVE 1 [C:\\ROOT.PCB] [C:\\*.PCB]") << backToC.output;
    // Drive A: exists in the list but is not mapped: it lists nothing, so its first row chooses
    // nothing.
    const DemoResult driveA = save(up + clickThen(browser::row(0)) + clickThen(browser::row(0)) + clickThen(browser::ok()));
    EXPECT_EQ(saved(driveA), "SAVE 0 [] [A:\\*.PCB]") << driveA.output;
    // In the drive list a row past C: is empty.
    const DemoResult past = save(up + clickThen(browser::row(3)) + clickThen(browser::ok()));
    EXPECT_EQ(saved(past), "SAVE 0 [] [*.PCB]") << past.output;
}

TEST_F(BrowserDemoTest, PagesSevenRowsAtATime)
{
    // SUB lists NEST, then F1 to F9 in the order the directory gives them: ten entries, two pages.
    const std::string sub = clickThen(browser::row(0));
    auto name = [&](const std::string& steps) {
        const DemoResult run = save(sub + steps + clickThen(browser::ok()));
        // "SAVE 1 [C:\SUB\Fn.PCB] [C:\SUB\*.PCB]" with n from 1 to 9.
        const std::string line = saved(run);
        const std::string head = "SAVE 1 [C:\\SUB\\", tail = "] [C:\\SUB\\*.PCB]";
        const bool ok = line.size() == head.size() + 6 + tail.size() && line.compare(0, head.size(), head) == 0
                        && line.compare(head.size() + 6, std::string::npos, tail) == 0 && line[head.size()] == 'F'
                        && line[head.size() + 1] >= '1' && line[head.size() + 1] <= '9'
                        && line.compare(head.size() + 2, 4, ".PCB") == 0;
        EXPECT_TRUE(ok) << run.output;
        return ok ? line.substr(head.size(), 6) : std::string();
    };
    std::set<std::string> firstPage, secondPage;
    for (int row = 1; row < 7; ++row) firstPage.insert(name(clickThen(browser::row(row))));
    for (int row = 0; row < 3; ++row) secondPage.insert(name(clickThen(browser::pageDown()) + clickThen(browser::row(row))));
    EXPECT_EQ(firstPage.size(), 6u);
    EXPECT_EQ(secondPage.size(), 3u);
    std::set<std::string> all = firstPage;
    all.insert(secondPage.begin(), secondPage.end());
    EXPECT_EQ(all.size(), 9u);

    // Paging back from the first page and forward past the last page move nothing.
    EXPECT_EQ(name(clickThen(browser::pageUp()) + clickThen(browser::row(1))), name(clickThen(browser::row(1))));
    const std::string lastPageFirst = name(clickThen(browser::pageDown()) + clickThen(browser::row(0)));
    EXPECT_EQ(name(clickThen(browser::pageDown()) + clickThen(browser::pageDown()) + clickThen(browser::row(0))), lastPageFirst);
    // Back from the second page is the first page again.
    EXPECT_EQ(name(clickThen(browser::pageDown()) + clickThen(browser::pageUp()) + clickThen(browser::row(2))),
              name(clickThen(browser::row(2))));
}

TEST_F(BrowserDemoTest, ThousandsOfEntriesPageToTheLastPageAndStop)
{
    // 3000 files: 428 full pages and a last one of 4 rows. Paging 500 times stops on the last.
    const fs::path big = root / "BIG";
    fs::create_directories(big);
    for (int i = 0; i < 3000; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "F%04d.PCB", i);
        std::ofstream(big / name);
    }
    std::string pages;
    for (int i = 0; i < 500; ++i) pages += clickThen(browser::pageDown());
    // Root: BIG and SUB are the directories, in the order found; BIG is the one whose row leads
    // to 3000 files, so try both rows.
    int lastRows = -1;
    for (int dirRow = 0; dirRow < 2 && lastRows < 0; ++dirRow) {
        const DemoResult fourth = save(clickThen(browser::row(dirRow)) + pages + clickThen(browser::row(3)) + clickThen(browser::ok()));
        if (saved(fourth).find("[C:\\BIG\\*.PCB]") == std::string::npos) continue;
        EXPECT_EQ(saved(fourth).rfind("SAVE 1 [C:\\BIG\\F", 0), 0u) << saved(fourth);
        EXPECT_NE(saved(fourth).find(".PCB] [C:\\BIG\\*.PCB]"), std::string::npos) << saved(fourth);
        const DemoResult fifth = save(clickThen(browser::row(dirRow)) + pages + clickThen(browser::row(4)) + clickThen(browser::ok()));
        EXPECT_EQ(saved(fifth), "SAVE 0 [] [C:\\BIG\\*.PCB]");
        lastRows = 4;
    }
    EXPECT_EQ(lastRows, 4);
}

TEST_F(BrowserDemoTest, TypedMaskIsNormalisedAndShown)
{
    // The title bar holds the mask: typed anew, relative to the drive's current directory (the
    // root), with "..", in lower case.
    const DemoResult run = save(clickThen({browser::left + 200, browser::top + 6}) + "key END\nkey BACKSPACE\nkey BACKSPACE\nkey BACKSPACE\nkey BACKSPACE\nkey BACKSPACE\n"
                                + "type sub\\nest\\..\\*.pcb\nkey ENTER\nwait 4\n" + clickThen(browser::row(0))
                                + clickThen(browser::ok()));
    // "C:\" was left of the typed text; SUB lists NEST first, and NEST is a directory.
    EXPECT_NE(saved(run).find("[C:\\SUB\\NEST\\*.PCB]"), std::string::npos) << run.output;
}

} // namespace
} // namespace toolkit::testing
