/*
 * Tests the DOS file calls on the mapped tree: create, open, read, write, seek, close, delete and
 * rename, each returning 0 or a DOS error code. Handles are small numbers starting at
 * firstFileHandle. A limited number of handles is shared by all open files. Names are resolved
 * without regard to case, but a created or renamed file keeps the case it was given on the host.
 */
#include "DosTreeFixture.h"

#include "platform/dos/DosError.h"

#include <cstring>
#include <unistd.h>
#include <vector>

namespace dos::testing {
namespace {

using FilesTest = DosTreeFixture;

TEST_F(FilesTest, CreateWriteSeekAndReadBackThroughHandles)
{
    int h = -1;
    ASSERT_EQ(createFile("C:\\boards\\New.Pcb", h), 0);
    EXPECT_GE(h, firstFileHandle);
    uint32_t done = 0;
    ASSERT_EQ(writeFile(h, "0123456789", 10, done), 0);
    EXPECT_EQ(done, 10u);
    uint32_t pos = 0;
    // Seeking 4 back from the end of the 10 bytes gives position 6, so the read of 16 stops after
    // "6789".
    ASSERT_EQ(seekFile(h, -4, origin::end, pos), 0);
    EXPECT_EQ(pos, 6u);
    char buf[16] = {};
    ASSERT_EQ(readFile(h, buf, 16, done), 0);
    EXPECT_EQ(done, 4u); // fewer at the end of the file
    EXPECT_EQ(std::string(buf, 4), "6789");
    ASSERT_EQ(seekFile(h, 2, origin::start, pos), 0);
    // Writing at position 2 overwrites in place, giving "01AB456789" rather than inserting.
    ASSERT_EQ(writeFile(h, "AB", 2, done), 0);
    ASSERT_EQ(closeFile(h), 0);
    EXPECT_EQ(readHost("c/Boards/New.Pcb"), "01AB456789"); // created with its name as given

    // Opening it again by another case finds the same file; creating it again empties it.
    ASSERT_EQ(openFile("c:\\BOARDS\\NEW.PCB", access::readOnly, h), 0);
    ASSERT_EQ(readFile(h, buf, 3, done), 0);
    EXPECT_EQ(std::string(buf, 3), "01A");
    EXPECT_EQ(writeFile(h, "x", 1, done), error::accessDenied);
    closeFile(h);
    // Creating an existing file under another case empties that same host file, and no second file
    // with the new case appears.
    ASSERT_EQ(createFile("C:\\BOARDS\\NEW.PCB", h), 0);
    closeFile(h);
    EXPECT_EQ(readHost("c/Boards/New.Pcb"), "");
    EXPECT_FALSE(hostExists("c/Boards/NEW.PCB"));
}

TEST_F(FilesTest, ErrorsAreTheOnesDosGives)
{
    int h = -1;
    uint32_t done = 0;
    uint32_t pos = 0;
    char buf[4];
    EXPECT_EQ(openFile("C:\\BOARDS\\MISSING.PCB", access::readOnly, h), error::fileNotFound);
    EXPECT_EQ(openFile("C:\\MISSING\\A.PCB", access::readOnly, h), error::pathNotFound);
    // A directory cannot be opened as a file, and access code 3 is refused before the file is
    // opened.
    EXPECT_EQ(openFile("C:\\BOARDS", access::readOnly, h), error::accessDenied);
    EXPECT_EQ(openFile("C:\\BOARDS\\ALPHA.PCB", 3, h), error::invalidAccessCode);
    EXPECT_EQ(openFile("E:\\A.PCB", access::readOnly, h), error::pathNotFound);
    EXPECT_EQ(createFile("C:\\MISSING\\A.PCB", h), error::pathNotFound);
    EXPECT_EQ(createFile("C:\\BOARDS\\SUB", h), error::accessDenied);
    // Creating a name that breaks the 8.3 rule gives pathNotFound, where a lookup in DrivesTest
    // gives fileNotFound.
    EXPECT_EQ(createFile("C:\\BOARDS\\TOOLONGNAME.PCB", h), error::pathNotFound);
    EXPECT_EQ(readFile(7, buf, 4, done), error::invalidHandle);
    EXPECT_EQ(writeFile(1, buf, 4, done), error::invalidHandle);
    EXPECT_EQ(seekFile(-1, 0, origin::start, pos), error::invalidHandle);
    EXPECT_EQ(closeFile(19), error::invalidHandle);

    // Fifteen handles are there for files; the sixteenth open fails.
    std::vector<int> handles;
    // handleLimit minus firstFileHandle handles are open at once; they are not closed here, and
    // TearDown's closeAllFiles releases them.
    for (int i = 0; i < handleLimit - firstFileHandle; ++i) {
        ASSERT_EQ(openFile("C:\\TOP.PCB", access::readOnly, h), 0) << i;
        handles.push_back(h);
    }
    EXPECT_EQ(openFile("C:\\TOP.PCB", access::readOnly, h), error::tooManyOpenFiles);
    EXPECT_EQ(closeFile(handles[3]), 0);
    EXPECT_EQ(closeFile(handles[3]), error::invalidHandle); // closed twice
    // The one freed slot is handed out again.
    ASSERT_EQ(openFile("C:\\TOP.PCB", access::readOnly, h), 0);
    EXPECT_EQ(h, handles[3]);
}

TEST_F(FilesTest, DeleteAndRenameByPath)
{
    ASSERT_EQ(renameFile("C:\\boards\\alpha.pcb", "C:\\BOARDS\\SUB\\Gamma.pcb"), 0);
    EXPECT_FALSE(hostExists("c/Boards/Alpha.pcb"));
    EXPECT_EQ(readHost("c/Boards/sub/Gamma.pcb"), "alpha");
    // GAMMA.PCB already exists as Gamma.pcb, so renaming onto it is refused. Moving a file to
    // another drive is refused with notSameDevice.
    EXPECT_EQ(renameFile("C:\\BOARDS\\BETA.PCB", "C:\\BOARDS\\SUB\\GAMMA.PCB"), error::accessDenied);
    EXPECT_EQ(renameFile("C:\\BOARDS\\BETA.PCB", "D:\\BETA.PCB"), error::notSameDevice);
    EXPECT_EQ(renameFile("C:\\BOARDS\\NONE.PCB", "C:\\NONE2.PCB"), error::fileNotFound);
    EXPECT_EQ(renameFile("C:\\BOARDS\\BETA.PCB", "C:\\NOWHERE\\B.PCB"), error::pathNotFound);

    EXPECT_EQ(deleteFile("c:\\BOARDS\\BETA.PCB"), 0);
    EXPECT_FALSE(hostExists("c/Boards/beta.PCB"));
    EXPECT_EQ(deleteFile("C:\\BOARDS\\BETA.PCB"), error::fileNotFound);
    // A directory cannot be deleted as a file. The host file whose name breaks the 8.3 rule cannot
    // be reached, so it stays.
    EXPECT_EQ(deleteFile("C:\\BOARDS\\SUB"), error::accessDenied);
    EXPECT_EQ(deleteFile("C:\\BOARDS\\LONGFILENAME.PCB"), error::fileNotFound);
    EXPECT_TRUE(hostExists("c/Boards/LongFileName.pcb"));
}

TEST_F(FilesTest, AFullDiskWritesWhatFitsAndSaysSoInTheCount)
{
    // A drive whose file stands on a device that is always full.
    ASSERT_EQ(symlink("/dev/full", (root_ / "d" / "FULL.DAT").c_str()), 0);
    int h = -1;
    ASSERT_EQ(createFile("D:\\FULL.DAT", h), 0);
    // done starts at 99 to show the call sets it. A full device gives no error code; the count of
    // 0 bytes written is what reports the full disk.
    uint32_t done = 99;
    EXPECT_EQ(writeFile(h, "data", 4, done), 0);
    EXPECT_EQ(done, 0u);
    closeFile(h);
}

} // namespace
} // namespace dos::testing
