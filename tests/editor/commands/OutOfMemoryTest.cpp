// The editor with its address space limited a few megabytes above what it needs to hold a large
// board: BLOCK COPY of the whole board runs out of memory half-way, stops with "Out of memory.",
// and the editor goes on; the board, with the copies made so far, is saved whole afterwards.
#include "EditorSession.h"

#include "ChildProgram.h"
#include "Sanitizer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using board::ItemList;
using board::ItemNode;

namespace editortest {
namespace {

constexpr int boardVectors = 300000;

class OutOfMemory : public EditorSession {
protected:
    void SetUp() override
    {
        // The sanitizer reserves terabytes of address space: no limit can work there.
        if (test::addressSanitizer) GTEST_SKIP() << "address-space limits do not work in the sanitizer build";
        EditorSession::SetUp();
        std::ofstream out(path("BIG.PCB"), std::ios::binary);
        for (int i = 0; i < boardVectors; ++i) {
            const int x = 4500 + i % 1000, y = 4500 + i / 1000 % 1000;
            out << "vector { \r\n LEVEL 3\r\nposition " << x << ' ' << y << ' ' << x + 7 << ' ' << y << "\r\n}\r\n";
        }
        out << "QUIT\r\n";
    }

    struct Run {
        int status = -1;
        std::string output;
        long peakKb = 0;  // the most address space the program held
    };

    // Runs the editor under the script with its address space limited to `limitKb` (none for 0),
    // watching the most it holds.
    Run runWithin(const Script& script, long limitKb)
    {
        const std::string scriptPath = path("script.txt");
        std::ofstream(scriptPath) << script.text();
        const std::string limit = limitKb > 0 ? "ulimit -v " + std::to_string(limitKb) + "; " : "";
        test::ChildProgram child("/bin/sh",
                                 {"-c", "cd " + drive + " && " + limit + "exec " + CARVIX_BINARY_DIR + "/src/editor/carvix"},
                                 {"CARVIX_VIDEO=headless", "CARVIX_SCRIPT=" + scriptPath, "CARVIX_DRIVES=C=" + drive});
        Run run;
        std::atomic<bool> done{false};
        std::thread watch([&] {
            const std::string status = "/proc/" + std::to_string(child.pid()) + "/status";
            while (!done) {
                std::ifstream in(status);
                for (std::string line; std::getline(in, line);)
                    if (line.starts_with("VmPeak:")) run.peakKb = std::max(run.peakKb, std::stol(line.substr(7)));
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        child.finish(300);
        done = true;
        watch.join();
        run.status = child.status();
        run.output = child.out() + child.err();
        return run;
    }
};

TEST_F(OutOfMemory, BlockCopyStopsWithAMessageAndTheBoardIsSavedWhole)
{
    // What the editor holds with the board loaded and a command run.
    Script measure;
    measure.start().load("BIG.PCB").choose(Menu::window, windowItem::redraw);
    const Run loaded = runWithin(measure, 0);
    ASSERT_EQ(loaded.status, 1) << loaded.output;
    ASSERT_GT(loaded.peakKb, 0);

    // What BLOCK COPY of every item onto itself takes beyond that, with nothing in its way.
    Script copy;
    copy.start().load("BIG.PCB").choose(Menu::edit, editItem::blockCopy);
    copy.at(4400, 4400).at(5600, 5600).at(5000, 5000).at(5000, 5000);
    const Run copied = runWithin(copy, 0);
    ASSERT_EQ(copied.status, 1) << copied.output;
    ASSERT_GT(copied.peakKb, loaded.peakKb + 4096) << "the copy needs memory of its own";

    // Limited to a sixteenth of that beyond the loaded board, the copy runs out half-way. Most of
    // what the copy took above is the undo history's records of the load and the copy, which the
    // history gives back when memory runs short; the copies themselves need more than what is left.
    Script script = copy;
    script.shot(path("stopped.png")).confirmMessage("Out of memory.");
    script.save("SAVED.PCB");
    const Run limited = runWithin(script, loaded.peakKb + (copied.peakKb - loaded.peakKb) / 16);
    EXPECT_EQ(limited.status, 1) << limited.output;
    EXPECT_TRUE(limited.output.ends_with("BYE...\n")) << limited.output;

    EXPECT_GT(shotOf("stopped.png").count(170, 241, 300, 290, 4), 500) << "the message box";
    ItemList board;
    ASSERT_TRUE(readBoardFile("SAVED.PCB", board)) << "the saved board reads whole";
    int items = 0;
    for (const ItemNode* node = board.head(); node; node = node->next.get()) ++items;
    EXPECT_GT(items, boardVectors) << "copies were made";
    EXPECT_LT(items, 2 * boardVectors) << "the copy stopped before its end; peaks " << loaded.peakKb << " and " << copied.peakKb << " kB";
    EXPECT_FALSE(std::filesystem::exists(path("VIRTRAM.$$$")));
}

}  // namespace
}  // namespace editortest
