// The editor's loading and saving of board files: loads add to the board and survive every kind
// of bad file with their messages; saves replace the old file only with a complete new one.
#include "BoardFixture.h"
#include "board/PinItem.h"
#include "board/TraceItem.h"
#include "board/VectorItem.h"
#include "boardfile/BoardLoader.h"
#include "boardfile/BoardFile.h"
#include "boardfile/BoardSaver.h"
#include "boardfile/WorkingPaths.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <vector>

using board::ItemList;
using board::ItemNode;
using board::PinItem;
using board::PinSize;
using board::TraceItem;
using board::VectorItem;
using boardfile::boardLoadRedraw;
using boardfile::buildBoardMask;
using boardfile::componentDirectory;
using boardfile::fileDirectory;
using boardfile::loadBoard;
using boardfile::loadPath;
using boardfile::parserReports;
using boardfile::pathSize;
using boardfile::resetWorkingPaths;
using boardfile::saveBoard;
using boardfile::savePath;
using boardfile::sideFileName;
using boardfile::startWorkingDirectories;

namespace {

namespace fs = std::filesystem;

// Unlike the fixture's single messages string, each report is kept as its own entry, so a test can
// check how many reports there were and in what order.
std::vector<std::string> shown;  // every message, one entry each
int redraws = 0;

void recordShown(const char* format, va_list args)
{
    char text[4096];
    std::vsnprintf(text, sizeof text, format, args);
    shown.emplace_back(text);
}

// Bracket messages are thrown away; these tests only check what showMessage reports.
void recordConsole(const char*) {}

void countRedraw() { ++redraws; }

// The lines end in CR LF and the file ends with QUIT, the form that saveBoard writes.
const char* const twoItems =
    "pin { \r\n LEVEL 3\r\nposition 1500 1500 60 60 30\r\n}\r\n"
    "trace { \r\n LEVEL 2\r\nposition 100 200 1100 200\r\nwidth 12\r\n}\r\nQUIT\r\n";

// Only top-level items are counted; members of a complex are not.
int itemCount(const ItemList& list)
{
    int count = 0;
    for (const ItemNode* node = list.head(); node; node = node->next.get()) ++count;
    return count;
}

class LoadSave : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        // This replaces the fixture's recorders, so messages and console stay empty in these
        // tests.
        parserReports = {recordShown, recordConsole};
        shown.clear();
        redraws = 0;
        boardLoadRedraw = countRedraw;
        // mkdtemp rewrites the XXXXXX in place, so the pattern has to be a writable array. If it
        // fails, the ASSERT ends SetUp with dir left empty.
        char pattern[] = "/tmp/loadsaveXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const char* name) const { return (dir / name).string(); }

    void writeFile(const std::string& file, const std::string& bytes) const
    {
        // Binary mode keeps the CR LF pairs byte for byte.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    static std::string readFile(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> all;
        // The order of directory entries is not specified, so the names are sorted before they are
        // compared.
        for (const auto& entry : fs::directory_iterator(dir)) all.push_back(entry.path().filename().string());
        std::sort(all.begin(), all.end());
        return all;
    }

    fs::path dir;
};

TEST_F(LoadSave, LoadingTwiceAddsTheFileTwiceInFrontOfTheBoard)
{
    const std::string file = path("TWO.PCB");
    writeFile(file, twoItems);
    board.add(std::make_unique<VectorItem>(0, 0, 10, 10));

    // Each successful load triggers one redraw through boardLoadRedraw, which makes two in all.
    EXPECT_TRUE(loadBoard(file.c_str(), board));
    EXPECT_TRUE(loadBoard(file.c_str(), board));

    EXPECT_EQ(shown, std::vector<std::string>{});
    EXPECT_EQ(redraws, 2);
    // Reading order puts the last block first; the vector that was there stays at the end.
    EXPECT_EQ(describe(board),
              "L2 c6 trace 100 200 1100 200 w12\n"
              "L3 c9 pin 1500 1500 60 60 30\n"
              "L2 c6 trace 100 200 1100 200 w12\n"
              "L3 c9 pin 1500 1500 60 60 30\n"
              "L3 c9 vector 0 0 10 10\n");
}

// Every bad file gives its messages, keeps what was read before the stop, redraws, and leaves
// the loader able to read the next file from its start.
TEST_F(LoadSave, BadFilesAreReportedAndTheNextLoadWorks)
{
    const std::string good = path("GOOD.PCB");
    writeFile(good, twoItems);
    const std::string vectorBlock = "vector { \r\n LEVEL 1\r\nposition 1 2 3 4\r\n}\r\n";

    struct Case {
        const char* name;
        std::string file;     // written under `name` unless empty
        bool makeDirectory;   // the path names a directory
        std::vector<std::string> messages;  // with %s standing for the path
        int itemsKept;
    };
    const std::vector<Case> cases = {
        {"LONG.PCB", vectorBlock + "vector { LEVEL " + std::string(600, '7') + "\r\n}\r\nQUIT\r\n", false,
         {"flex input buffer overflowed", "Error loading %s"}, 2},
        {"BAD.PCB", vectorBlock + "zzz\r\n", false, {"Unknown token z.\n", "Error loading %s"}, 1},
        {"SHORT.PCB", vectorBlock, false, {"Unknown token .\n", "Error loading %s"}, 1},
        // Not a regular file: refused at the open, as a FIFO or a device is.
        {"SUBDIR.PCB", "", true, {"Unable to open: %s"}, 0},
        {"MISSING.PCB", "", false, {"Unable to open: %s"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = path(c.name);
        // A case gets a file, a directory or nothing at that path, depending on its fields.
        if (!c.file.empty()) writeFile(file, c.file);
        if (c.makeDirectory) fs::create_directory(file);
        ItemList target;
        shown.clear();
        redraws = 0;

        EXPECT_FALSE(loadBoard(file.c_str(), target));

        std::vector<std::string> expected;
        for (std::string message : c.messages) {
            // Only the first %s is replaced, which is enough because each message holds at most
            // one.
            if (auto at = message.find("%s"); at != std::string::npos) message.replace(at, 2, file);
            expected.push_back(message);
        }
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(itemCount(target), c.itemsKept);
        // Failing to open a file ends the load before any redraw; a parse error still redraws
        // once.
        EXPECT_EQ(redraws, c.messages.front().starts_with("Unable") ? 0 : 1);

        ItemList after;
        shown.clear();
        // A good file that loads in full with no messages right after a bad one shows that the
        // failure left no scanner state behind.
        EXPECT_TRUE(loadBoard(good.c_str(), after));
        EXPECT_EQ(itemCount(after), 2);
        EXPECT_EQ(shown, std::vector<std::string>{});
    }
}

TEST_F(LoadSave, SavingTwiceReplacesTheFileAndLeavesNothingBeside)
{
    const std::string file = path("BOARD.PCB");
    board.add(std::make_unique<PinItem>(100, 200, PinSize{60, 60, 30}));
    ASSERT_TRUE(saveBoard(file.c_str(), board));
    EXPECT_EQ(readFile(file), written(board));

    ItemList empty;
    ASSERT_TRUE(saveBoard(file.c_str(), empty));
    // Saving an empty list writes nothing but the end marker.
    EXPECT_EQ(readFile(file), "QUIT\r\n");
    // With only BOARD.PCB in the directory, there is no side file left from either save.
    EXPECT_EQ(names(), std::vector<std::string>{"BOARD.PCB"});
    EXPECT_EQ(shown, std::vector<std::string>{});
}

// A write that fails half way (the file size limit of the process stands in for a full disk)
// names the file and leaves the old one byte for byte, with no half-written file beside it.
TEST_F(LoadSave, FailedWriteKeepsTheOldFile)
{
    const std::string file = path("BOARD.PCB");
    const std::string old = "vector { \r\n LEVEL 1\r\nposition 1 2 3 4\r\n}\r\nQUIT\r\n";
    writeFile(file, old);
    for (int i = 0; i < 200; ++i) board.add(std::make_unique<TraceItem>(i, i, i + 100, i));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 1000;
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignoring the
    // signal makes the write fail instead, so saveBoard can report it.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved_ok = saveBoard(file.c_str(), board);
    // The limit and the handler are restored before any EXPECT, so the checks and any later tests
    // run without the 1000-byte cap.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(shown, std::vector<std::string>{"Unable to write: " + file});
    EXPECT_EQ(readFile(file), old);
    EXPECT_EQ(names(), std::vector<std::string>{"BOARD.PCB"});
}

TEST_F(LoadSave, UncreatableFileIsReportedAndNothingWritten)
{
    // NODIR does not exist, so the file cannot be created at all.
    const std::string file = path("NODIR/BOARD.PCB");
    board.add(std::make_unique<VectorItem>(0, 0, 10, 10));
    EXPECT_FALSE(saveBoard(file.c_str(), board));
    EXPECT_EQ(shown, std::vector<std::string>{"Unable to open: " + file});
    EXPECT_EQ(names(), std::vector<std::string>{});
}

// A file of the user's that has the side file's name is never touched: the next name is used.
TEST_F(LoadSave, SideFileNameInUseIsLeftAlone)
{
    // A file already using the first side name must survive the save unchanged, and only the real
    // target may change.
    writeFile(path("BOARD.$$$"), "mine");
    const std::string file = path("BOARD.PCB");
    board.add(std::make_unique<VectorItem>(0, 0, 10, 10));
    ASSERT_TRUE(saveBoard(file.c_str(), board));
    EXPECT_EQ(readFile(path("BOARD.$$$")), "mine");
    EXPECT_EQ(readFile(file), written(board));
    EXPECT_EQ(names(), (std::vector<std::string>{"BOARD.$$$", "BOARD.PCB"}));
}

TEST(SideFile, NamesBesideTheTarget)
{
    // Index 0 gives the extension $$$, and index n from 1 gives $$ followed by the digit n − 1.
    // Index 11 is past that range and gives an empty name.
    EXPECT_EQ(sideFileName("C:\\PCB\\BOARD.PCB", 0), "C:\\PCB\\BOARD.$$$");
    // Only the extension of the last path part is replaced; the dot in PCB.DIR is left as it is.
    EXPECT_EQ(sideFileName("C:\\PCB.DIR\\BOARD", 1), "C:\\PCB.DIR\\BOARD.$$0");
    EXPECT_EQ(sideFileName("C:X.PCB", 10), "C:X.$$9");
    // An empty base name is replaced by a fixed one.
    EXPECT_EQ(sideFileName("C:\\.PCB", 0), "C:\\CARVIX.$$$");
    EXPECT_EQ(sideFileName("/tmp/a.b/c.PCB", 0), "/tmp/a.b/c.$$$");
    EXPECT_EQ(sideFileName("C:\\B.PCB", 11), "");
}

TEST(WorkingPaths, StartDirectoryFitsOrStaysEmptyAndTheMaskEndsInAPattern)
{
    // The directory is 3 + 26 = 29 characters. One more character, as tooLong has, empties both
    // directories instead of keeping either.
    const std::string fits = "C:\\" + std::string(26, 'A');  // 29 characters
    startWorkingDirectories(fits.c_str());
    EXPECT_EQ(std::string(fileDirectory), fits);
    EXPECT_EQ(std::string(componentDirectory), fits);

    const std::string tooLong = fits + "B";  // 30 characters
    startWorkingDirectories(tooLong.c_str());
    EXPECT_EQ(std::string(fileDirectory), "");
    EXPECT_EQ(std::string(componentDirectory), "");

    char mask[pathSize];
    const std::vector<std::pair<const char*, const char*>> masks = {
        {"C:\\", "C:\\*.PCB"}, {"C:\\BOARDS", "C:\\BOARDS\\*.PCB"}, {"D:", "D:*.PCB"}, {"", "*.PCB"}};
    for (const auto& [directory, expected] : masks) {
        startWorkingDirectories(directory);
        buildBoardMask(mask);
        EXPECT_STREQ(mask, expected);
    }

    std::snprintf(loadPath, pathSize, "C:\\A.PCB");
    std::snprintf(savePath, pathSize, "C:\\B.PCB");
    // resetWorkingPaths empties the two directories and the two file paths.
    resetWorkingPaths();
    EXPECT_STREQ(fileDirectory, "");
    EXPECT_STREQ(componentDirectory, "");
    EXPECT_STREQ(loadPath, "");
    EXPECT_STREQ(savePath, "");
}

}  // namespace
