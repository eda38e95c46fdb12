/*
 * Test base that starts each test from the program's start values, builds a fresh host tree under
 * /tmp, and maps drive C: to its "c" directory and D: to its "d" directory. The seeded files mix
 * host cases and include names that are no valid 8.3 name (too long, with a blank, with a leading
 * dot). Tests can check that such files stay invisible to DOS calls. The helpers read and write
 * host files by paths relative to the tree root.
 */
#pragma once
// The program's start values and a temporary directory tree mapped as DOS drives C: and D:,
// removed after each test.
#include "FreshProgram.h"
#include "platform/dos/Drives.h"
#include "platform/dos/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace dos::testing {

class DosTreeFixture : public ::test::FreshProgramTest {
protected:
    // The base SetUp runs first, so the drive mapping made here is not undone by the program's
    // reset. mkdtemp fills in the Xs in place and creates a directory no other run uses.
    void SetUp() override
    {
        FreshProgramTest::SetUp();
        char pattern[] = "/tmp/carvix-dos-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        std::filesystem::create_directories(root_ / "c" / "Boards" / "sub");
        std::filesystem::create_directories(root_ / "d");
        // Contents are short and distinct so tests can tell files apart; "beta!" is five bytes,
        // which DrivesTest reads back as a file size.
        writeHost("c/Boards/Alpha.pcb", "alpha");
        writeHost("c/Boards/beta.PCB", "beta!");
        writeHost("c/Boards/LongFileName.pcb", "long");
        writeHost("c/Boards/with space.pcb", "space");
        writeHost("c/Boards/notes.txt", "notes");
        writeHost("c/Boards/README", "readme");
        writeHost("c/Boards/.hidden", "dot");
        writeHost("c/top.pcb", "top");
        // The lower-case "d=" also maps D:, and the host names under C: keep their mixed case for
        // the case-insensitive lookups.
        resetDrives("C=" + (root_ / "c").string() + ";d=" + (root_ / "d").string());
    }

    void TearDown() override
    {
        // Open handles are closed before the tree is removed, so tests may leave files open.
        closeAllFiles();
        std::filesystem::remove_all(root_);
    }

    void writeHost(const std::string& relative, const std::string& text)
    {
        // Binary mode writes the bytes exactly, with no line-end translation.
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }

    std::string readHost(const std::string& relative)
    {
        std::ifstream in(root_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    bool hostExists(const std::string& relative) { return std::filesystem::exists(root_ / relative); }

    // Root of the temporary tree, set in SetUp; every host path in the tests is built from it.
    std::filesystem::path root_;
};

} // namespace dos::testing
