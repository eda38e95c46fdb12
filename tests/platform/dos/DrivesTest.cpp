/*
 * Tests how DOS paths become host paths: drive letters and current directories per drive,
 * case-insensitive matching of each component, and directory search. They also cover free space
 * and how drives are read from a setting string. resolvePath gives an error code, an upper-case
 * DOS path and the host path with the host's own case. The search helper walks findFirst and
 * findNext until an error ends the listing.
 */
#include "DosTreeFixture.h"

#include "platform/dos/DirectorySearch.h"
#include "platform/dos/DosError.h"

#include <sys/statvfs.h>
#include <vector>

namespace dos::testing {
namespace {

using DrivesTest = DosTreeFixture;

TEST_F(DrivesTest, PathsResolveComponentByComponentWithoutRegardToCase)
{
    // Each component is matched without regard to case against the host entries, so "boards" finds
    // "Boards". dosPath is spelled in upper case with the drive, while hostPath keeps the case
    // found on the host.
    ResolvedPath p = resolvePath("c:\\boards\\ALPHA.pcb");
    ASSERT_EQ(p.error, 0);
    EXPECT_EQ(p.dosPath, "C:\\BOARDS\\ALPHA.PCB");
    EXPECT_EQ(p.hostPath(), (root_ / "c" / "Boards" / "Alpha.pcb").string());

    // A path without a drive applies to the current drive, C:, and forward slashes are accepted as
    // separators.
    ASSERT_EQ(changeDirectory("BOARDS/SUB"), 0);
    std::string dir;
    ASSERT_EQ(currentDirectory(driveC, dir), 0);
    EXPECT_EQ(dir, "\\BOARDS\\SUB");
    p = resolvePath("..\\Beta.pcb");
    EXPECT_EQ(p.hostPath(), (root_ / "c" / "Boards" / "beta.PCB").string());
    // From \BOARDS\SUB: "." stays, the first ".." gives \BOARDS, the second the root, so TOP.PCB
    // is found at C:\.
    p = resolvePath(".\\..\\..\\TOP.PCB");
    EXPECT_EQ(p.dosPath, "C:\\TOP.PCB");
    EXPECT_TRUE(p.exists());

    // A name that does not exist keeps the case it was given, for creating it.
    p = resolvePath("C:\\Boards\\New.Pcb");
    EXPECT_FALSE(p.exists());
    EXPECT_EQ(p.hostPath(), (root_ / "c" / "Boards" / "New.Pcb").string());

    struct Failure {
        const char* path;
        int error;
    };
    // A bad or missing directory part gives pathNotFound; only a last part that cannot name a file
    // gives fileNotFound. LongFileName.pcb exists on the host but breaks the 8.3 rule, so it
    // cannot be reached.
    const Failure failures[] = {
        {"C:\\..\\ETC\\PASSWD", error::pathNotFound},     // never above the root
        {"C:\\NOWHERE\\A.PCB", error::pathNotFound},
        {"C:\\TOP.PCB\\A.PCB", error::pathNotFound},      // a file is no directory
        {"C:\\LONGDIRECTORY\\A.PCB", error::pathNotFound},
        {"C:\\BOARDS\\LONGFILENAME.PCB", error::fileNotFound},
        {"E:\\A.PCB", error::pathNotFound},               // not mapped
        {"1:\\A.PCB", error::pathNotFound}};
    for (const Failure& f : failures)
        EXPECT_EQ(resolvePath(f.path).error, f.error) << f.path;
}

TEST_F(DrivesTest, EachDriveKeepsItsOwnCurrentDirectory)
{
    EXPECT_EQ(currentDrive(), driveC);
    std::filesystem::create_directories(root_ / "d" / "Lib");
    // Drives are numbered from A as 0, so D: is 3; "D:lib" is relative to D:'s own current
    // directory, its root.
    ASSERT_EQ(changeDirectory("D:lib"), 0);
    // No drive given, so this changes C:'s directory, while D: keeps \LIB.
    ASSERT_EQ(changeDirectory("\\boards"), 0);
    std::string dir;
    currentDirectory(3, dir);
    EXPECT_EQ(dir, "\\LIB");
    currentDirectory(driveC, dir);
    EXPECT_EQ(dir, "\\BOARDS");
    EXPECT_EQ(currentDrive(), driveC); // changing D:'s directory leaves C: current

    ASSERT_EQ(setCurrentDrive(3), 0);
    // The file is written after the change of drive and is still found, so a bare name is resolved
    // against D:\LIB.
    writeHost("d/Lib/Part.pcb", "x");
    EXPECT_TRUE(resolvePath("PART.PCB").exists());
    // A refused change of drive leaves the current drive as it was.
    EXPECT_EQ(setCurrentDrive(4), error::invalidDrive);
    EXPECT_EQ(currentDrive(), 3);
    EXPECT_EQ(currentDirectory(0, dir), error::invalidDrive);
    EXPECT_EQ(changeDirectory("C:\\TOP.PCB"), error::pathNotFound);
    EXPECT_EQ(changeDirectory("E:\\"), error::pathNotFound);
}

// Directories get a trailing "/" so the expected lists tell them apart from files. Only
// findFirst's result goes to status: an empty list with noMoreFiles means the path was found but
// nothing matched.
std::vector<std::string> search(const std::string& pattern, uint8_t mask, int* status = nullptr)
{
    std::vector<std::string> names;
    FindData data;
    int err = findFirst(pattern, mask, data);
    if (status)
        *status = err;
    while (err == 0) {
        std::string name = data.name;
        if (data.attributes & attribute::directory)
            name += "/";
        names.push_back(name);
        err = findNext(data);
    }
    return names;
}

TEST_F(DrivesTest, SearchSeesOnlyValidNamesInUpperCaseAndDirectoriesWhenAsked)
{
    using V = std::vector<std::string>;
    // Mask 0 leaves out directories; the host files with names that break the 8.3 rule never
    // appear, and the rest come in upper case.
    EXPECT_EQ(search("C:\\BOARDS\\*.PCB", 0), (V{"ALPHA.PCB", "BETA.PCB"}));
    EXPECT_EQ(search("c:\\boards\\*.*", 0), (V{"ALPHA.PCB", "README", "BETA.PCB", "NOTES.TXT"}));
    EXPECT_EQ(search("C:\\BOARDS\\*.*", attribute::directory),
              (V{"./", "../", "ALPHA.PCB", "README", "BETA.PCB", "NOTES.TXT", "SUB/"}));
    // "*" matches only names without an extension, so the .PCB and .TXT files drop out, while ".",
    // ".." and SUB remain.
    EXPECT_EQ(search("C:\\BOARDS\\*", attribute::directory), (V{"./", "../", "README", "SUB/"}));
    EXPECT_EQ(search("C:\\BOARDS\\?ETA.*", 0), (V{"BETA.PCB"}));
    EXPECT_EQ(search("C:\\*.*", attribute::directory), (V{"BOARDS/", "TOP.PCB"})); // no dots at the root
    EXPECT_EQ(search("C:\\BOARDS\\Alpha.Pcb", 0), (V{"ALPHA.PCB"}));

    int status = 0;
    EXPECT_TRUE(search("C:\\BOARDS\\*.XYZ", 0, &status).empty());
    EXPECT_EQ(status, error::noMoreFiles);
    EXPECT_TRUE(search("C:\\MISSING\\*.*", 0, &status).empty());
    EXPECT_EQ(status, error::pathNotFound);
    EXPECT_TRUE(search("A:\\*.*", attribute::directory, &status).empty());
    EXPECT_EQ(status, error::pathNotFound);

    FindData data;
    // A pattern without wildcards finds the one file; its size is the five bytes of "beta!" and
    // archive is its only attribute.
    ASSERT_EQ(findFirst("C:\\BOARDS\\BETA.PCB", 0, data), 0);
    EXPECT_EQ(data.size, 5u);
    EXPECT_EQ(data.attributes, attribute::archive);
    EXPECT_GE(data.date >> 9, 40); // written this century
    EXPECT_EQ(findNext(data), error::noMoreFiles);
}

TEST_F(DrivesTest, FreeSpaceIsTheHostsForMappedDrivesAndNoneElsewhere)
{
    struct statvfs fs {};
    ASSERT_EQ(statvfs(root_.c_str(), &fs), 0);
    // Free bytes for an unprivileged user on the host file system that holds the tree.
    uint64_t host = uint64_t(fs.f_bavail) * fs.f_frsize;
    uint32_t c = freeDiskSpace(driveC);
    EXPECT_GT(c, 0u);
    // The value is 32 bits, and the test expects the host's free bytes capped at 65535 × 32768.
    EXPECT_EQ(uint64_t(c), std::min<uint64_t>(host, 65535ull * 32768)) ;
    EXPECT_EQ(freeDiskSpace(0), 0u);
    EXPECT_EQ(freeDiskSpace(4), 0u);
    EXPECT_EQ(freeDiskSpace(99), 0u);
}

TEST_F(DrivesTest, DrivesComeFromTheSettingOrTheStartDirectory)
{
    // Letters may be lower case, and a drive is made even when its directory is missing. "X=" with
    // an empty path, "Q" without "=", and "=/tmp" without a letter make no drive.
    resetDrives("c=/nonexistent-carvix-dir;X=;Q;=/tmp;Z=" + root_.string());
    EXPECT_TRUE(driveExists(driveC));
    EXPECT_FALSE(driveExists('X' - 'A'));
    EXPECT_FALSE(driveExists('Q' - 'A'));
    EXPECT_EQ(driveHostDirectory('Z' - 'A'), root_.string());
    EXPECT_EQ(freeDiskSpace(driveC), 0u); // a directory that is not there has no space

    // With the variable unset, the call without an argument maps only C:, to the process's working
    // directory.
    unsetenv("CARVIX_DRIVES");
    resetDrives();
    EXPECT_EQ(driveHostDirectory(driveC), std::filesystem::current_path().string());
    EXPECT_FALSE(driveExists(3));
}

} // namespace
} // namespace dos::testing
