// Files that are not what the editor expects, met through its commands: a swap file name already
// taken by a link, a directory, a FIFO or a stale file; a board saved under the swap file's name;
// a board file that is read-only or private; a board "file" that is a FIFO or a device. Nothing is
// written through a link or outside the drive, no file of the user's is lost, and nothing hangs.
#include "EditorSession.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

using board::ItemList;

namespace editortest {
namespace {

namespace fs = std::filesystem;

// A heap so small that the editor's panels send their saved images to the swap file.
const std::string smallHeap = "CARVIX_HEAP=200000";

class PlantedFiles : public EditorSession {
protected:
    void SetUp() override
    {
        EditorSession::SetUp();
        char pattern[] = "/tmp/carvixoutXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        outside = pattern;
        fs::create_directory(path("d"));
    }
    void TearDown() override
    {
        if (!HasFailure()) fs::remove_all(outside);
        EditorSession::TearDown();
    }

    // Drive C: and drive D: (the directory "d" inside C:).
    std::string twoDrives() const { return "CARVIX_DRIVES=C=" + drive + ";D=" + path("d"); }

    std::string outside;  // a directory off every drive
};

// Opens and closes menus and dialogs enough for their saved images to go to the swap file, then
// draws a pin and saves the board as B.PCB.
Script busyScript()
{
    Script script;
    script.start();
    for (int i = 0; i < 3; ++i) {
        script.choose(Menu::file, fileItem::info).click({269, 127}).click({465, 247});
        script.choose(Menu::setup, setupItem::directories).click({100 + 50, 100 + 136});
    }
    script.choose(Menu::draw, drawItem::pin).at(5000, 5000).cancel().save("B.PCB");
    return script;
}

std::string hostFileText(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool endedWithBye(const Result& result)
{
    return result.status == 1 && result.output.ends_with("BYE...\n");
}

// A "VIRTRAM.$$$" on drive C: that is not a regular file is left as it is and the swap file goes
// to drive D:, where it is deleted at the end; nothing is written through a link.
TEST_F(PlantedFiles, ASwapFileNameTakenByALinkDirectoryOrFifoIsLeftAlone)
{
    enum class Kind { linkToFile, danglingLink, directory, fifo };
    for (Kind kind : {Kind::linkToFile, Kind::danglingLink, Kind::directory, Kind::fifo}) {
        SCOPED_TRACE(int(kind));
        const std::string planted = path("VIRTRAM.$$$");
        const std::string target = outside + "/target" + std::to_string(int(kind));
        switch (kind) {
        case Kind::linkToFile:
            std::ofstream(target) << "not yours";
            ASSERT_EQ(symlink(target.c_str(), planted.c_str()), 0);
            break;
        case Kind::danglingLink: ASSERT_EQ(symlink(target.c_str(), planted.c_str()), 0); break;
        case Kind::directory: ASSERT_TRUE(fs::create_directory(planted)); break;
        case Kind::fifo: ASSERT_EQ(mkfifo(planted.c_str(), 0600), 0); break;
        }

        FileWatch swapOnD(path("d/VIRTRAM.$$$"));
        const Result result = run(busyScript(), {smallHeap, twoDrives()});
        EXPECT_TRUE(swapOnD.seen()) << "the swap file went to drive D:";
        EXPECT_TRUE(endedWithBye(result)) << result.status << " " << result.output;
        EXPECT_FALSE(fs::exists(fs::symlink_status(path("d/VIRTRAM.$$$"))));
        ItemList board;
        EXPECT_TRUE(readBoardFile("B.PCB", board));

        const fs::file_status status = fs::symlink_status(planted);
        switch (kind) {
        case Kind::linkToFile:
            EXPECT_TRUE(fs::is_symlink(status));
            EXPECT_EQ(hostFileText(target), "not yours");
            break;
        case Kind::danglingLink:
            EXPECT_TRUE(fs::is_symlink(status));
            EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "a file made outside the drive";
            break;
        case Kind::directory: EXPECT_TRUE(fs::is_directory(status)); break;
        case Kind::fifo: EXPECT_TRUE(fs::is_fifo(status)); break;
        }
        fs::remove(planted);
        fs::remove(path("B.PCB"));
    }
}

// With no other drive to go to, the link stays untouched and the editor ends with the virtual
// memory error.
TEST_F(PlantedFiles, ASwapFileNameTakenOnTheOnlyDriveEndsInTheVirtualMemoryError)
{
    const std::string target = outside + "/target";
    std::ofstream(target) << "not yours";
    ASSERT_EQ(symlink(target.c_str(), path("VIRTRAM.$$$").c_str()), 0);
    const Result result = run(busyScript(), {smallHeap});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, "VIRTUAL MEMORY ERROR\n");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path("VIRTRAM.$$$"))));
    EXPECT_EQ(hostFileText(target), "not yours");
}

// A regular "VIRTRAM.$$$" left by a run that did not end is taken over and deleted at the end.
TEST_F(PlantedFiles, AStaleSwapFileIsReplacedAndDeleted)
{
    writeFile("VIRTRAM.$$$", std::string(100000, 'S'));
    const Result result = run(busyScript(), {smallHeap});
    EXPECT_TRUE(endedWithBye(result)) << result.status << " " << result.output;
    EXPECT_FALSE(fs::exists(fs::symlink_status(path("VIRTRAM.$$$"))));
    ItemList board;
    EXPECT_TRUE(readBoardFile("B.PCB", board));
}

// Whatever takes the swap file's name while the editor runs is not deleted at its end: only the
// file the editor made goes.
TEST_F(PlantedFiles, TheExitDeletesOnlyTheSwapFileItMade)
{
    std::atomic<bool> done{false}, replaced{false};
    std::thread replace([&] {
        const fs::path swap = path("VIRTRAM.$$$");
        while (!done && !replaced) {
            std::error_code error;
            if (fs::is_regular_file(fs::symlink_status(swap, error))) {
                fs::rename(swap, path("MOVED.$$$"), error);
                std::ofstream(swap) << "another file";
                replaced = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    const Result result = run(busyScript(), {smallHeap});
    done = true;
    replace.join();
    ASSERT_TRUE(replaced) << "the swap file never appeared";
    EXPECT_TRUE(endedWithBye(result)) << result.status << " " << result.output;
    EXPECT_EQ(fileText("VIRTRAM.$$$"), "another file");
}

// SAVE PCB onto the swap file in use is refused with the save error; the board saved afterwards
// under another name is kept, and the swap file is gone at the end.
TEST_F(PlantedFiles, SavingOntoTheLiveSwapFileIsRefused)
{
    Script script = busyScript();
    script.save("VIRTRAM.$$$").shot(path("refused.png")).confirmMessage("Unable to open: C:\\VIRTRAM.$$$");
    script.save("AFTER.PCB");
    const Result result = run(script, {smallHeap});
    EXPECT_TRUE(endedWithBye(result)) << result.status << " " << result.output;
    EXPECT_GT(shotOf("refused.png").count(170, 241, 300, 290, 4), 500);
    ItemList board;
    EXPECT_TRUE(readBoardFile("AFTER.PCB", board));
    EXPECT_EQ(describeItems(board), "L3 c9 pin 5000 5000 60 60 30\n");
    EXPECT_FALSE(fs::exists(fs::symlink_status(path("VIRTRAM.$$$"))));
}

// SAVE PCB over an existing board: a read-only one is refused and kept byte for byte; a writable
// one is replaced by a file with the old one's permission bits (and owner and group when the
// test may set them).
TEST_F(PlantedFiles, SavingOverABoardKeepsItsProtection)
{
    const std::string old = "pin { \r\n LEVEL 3\r\nposition 1000 1000 60 60 30\r\n}\r\nQUIT\r\n";
    struct Case {
        mode_t mode;
        bool refused;
    };
    for (const Case c : {Case{0444, true}, Case{0400, true}, Case{0600, false}, Case{0640, false}, Case{0664, false}}) {
        SCOPED_TRACE(c.mode);
        writeFile("OLD.PCB", old);
        ASSERT_EQ(chmod(path("OLD.PCB").c_str(), c.mode), 0);
        const bool giveAway = geteuid() == 0;  // only root may give the file to another owner
        if (giveAway) {
            ASSERT_EQ(chown(path("OLD.PCB").c_str(), 1, 1), 0);
        }
        Script script;
        script.start().choose(Menu::draw, drawItem::pin).at(5000, 5000).cancel().save("OLD.PCB");
        if (c.refused) script.shot(path("refused.png")).confirmMessage("Unable to open: C:\\OLD.PCB");
        script.save("NEXT.PCB");
        const Result result = run(script);
        EXPECT_TRUE(endedWithBye(result)) << result.status << " " << result.output;
        ItemList next;
        EXPECT_TRUE(readBoardFile("NEXT.PCB", next)) << "the editor went on";

        struct stat st {};
        ASSERT_EQ(stat(path("OLD.PCB").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        if (giveAway) {
            EXPECT_EQ(st.st_uid, 1u);
            EXPECT_EQ(st.st_gid, 1u);
        }
        if (c.refused) {
            EXPECT_EQ(fileText("OLD.PCB"), old);
            EXPECT_GT(shotOf("refused.png").count(170, 241, 300, 290, 4), 500);
        } else {
            ItemList board;
            EXPECT_TRUE(readBoardFile("OLD.PCB", board));
            EXPECT_EQ(describeItems(board), "L3 c9 pin 5000 5000 60 60 30\n");
        }
        for (const auto& entry : fs::directory_iterator(drive))
            EXPECT_FALSE(entry.path().filename().string().find('$') != std::string::npos) << entry.path();
        fs::remove(path("OLD.PCB"));
        fs::remove(path("NEXT.PCB"));
    }
}

// LOAD PCB of a name that is a FIFO or a device opens nothing and waits for nothing: "Unable to
// open" is shown and the editor goes on.
TEST_F(PlantedFiles, LoadingAFifoOrADeviceIsRefusedAtOnce)
{
    ASSERT_EQ(mkfifo(path("PIPE.PCB").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", path("ZERO.PCB").c_str()), 0);
    for (const std::string name : {"PIPE.PCB", "ZERO.PCB"}) {
        SCOPED_TRACE(name);
        Script script;
        script.start().load(name).shot(path("refused.png")).confirmMessage("Unable to open: C:\\" + name);
        script.choose(Menu::draw, drawItem::pin).at(5000, 5000).cancel().save("AFTER.PCB");
        const Result result = run(script);  // a hang ends in the run's time-out, not in BYE
        EXPECT_TRUE(endedWithBye(result)) << result.status << " " << result.output;
        EXPECT_GT(shotOf("refused.png").count(170, 241, 300, 290, 4), 500);
        ItemList board;
        EXPECT_TRUE(readBoardFile("AFTER.PCB", board));
        EXPECT_EQ(describeItems(board), "L3 c9 pin 5000 5000 60 60 30\n");
        fs::remove(path("AFTER.PCB"));
    }
}

}  // namespace
}  // namespace editortest
