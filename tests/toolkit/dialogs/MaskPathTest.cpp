// The file browser's masks: split, walked up, and typed masks normalised.
#include "toolkit/browser/MaskPath.h"

#include <gtest/gtest.h>

#include <map>

namespace toolkit {
namespace {

TEST(MaskPathTest, SplitsDriveDirectoryNameAndExtension)
{
    struct Case { const char* mask; MaskParts parts; };
    // Each case covers one shape: a directory, the root alone, no drive or directory, and a dot
    // inside a directory name, which stays in the directory so the extension is empty.
    for (const Case& c : {Case{"C:\\BOARDS\\*.PCB", {"C:", "\\BOARDS\\", "*", ".PCB"}},
                          Case{"C:\\*.*", {"C:", "\\", "*", ".*"}},
                          Case{"*.PCB", {"", "", "*", ".PCB"}},
                          Case{"D:\\A.B\\NAME", {"D:", "\\A.B\\", "NAME", ""}}}) {
        const MaskParts p = splitMask(c.mask);
        EXPECT_EQ(p.drive, c.parts.drive) << c.mask;
        EXPECT_EQ(p.directory, c.parts.directory) << c.mask;
        EXPECT_EQ(p.name, c.parts.name) << c.mask;
        EXPECT_EQ(p.ext, c.parts.ext) << c.mask;
    }
}

TEST(MaskPathTest, ParentDropsTheLastDirectoryAndTheRootStays)
{
    // The trailing backslash is kept, so "\A\B\" loses "B\" to give "\A\"; the root and the empty
    // string come back unchanged.
    EXPECT_EQ(parentDirectory("\\A\\B\\"), "\\A\\");
    EXPECT_EQ(parentDirectory("\\A\\"), "\\");
    EXPECT_EQ(parentDirectory("\\"), "\\");
    EXPECT_EQ(parentDirectory(""), "");
}

TEST(MaskPathTest, TypedMasksAreMadeAbsoluteInUpperCase)
{
    // Drive C's current directory is held without leading or trailing backslashes, and D's empty
    // string stands for its root.
    const std::map<char, std::string> current = {{'C', "WORK\\BOARDS"}, {'D', ""}};
    // at() throws for any drive not in the map, so a case that asks about another drive fails
    // loudly.
    auto currentDirectory = [&](char drive) { return current.at(drive); };
    struct Case { const char* typed; const char* normal; };
    for (const Case& c : {Case{"*.pcb", "C:\\WORK\\BOARDS\\*.PCB"},
                          Case{"..\\*.pcb", "C:\\WORK\\*.PCB"},
                          Case{"d:*.pcb", "D:\\*.PCB"},
                          Case{"c:\\a\\.\\b\\..\\*.x", "C:\\A\\*.X"},
                          Case{"c:\\..\\..\\*.*", "C:\\*.*"},
                          Case{"d:\\sub\\", "D:\\SUB\\"},
                          Case{"d:", "D:\\"},
                          Case{"d:\\", "D:\\"},
                          Case{"d:\\\\x", "D:\\X"}}) {
        EXPECT_EQ(normaliseMask(c.typed, 'C', currentDirectory), c.normal) << c.typed;
    }
    // However long the typed text and the current directory, the mask fits its buffer.
    const std::string deep(70, 'X');
    auto deepDirectory = [&](char) { return deep; };
    // A 70-character current directory plus the typed text is longer than the buffer, so the
    // result is cut to exactly maskLength characters.
    EXPECT_EQ(normaliseMask("ABCDEFGH\\*.PCB", 'C', deepDirectory).size(), maskLength);
}

} // namespace
} // namespace toolkit
