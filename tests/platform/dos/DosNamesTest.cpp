/*
 * Checks the 8.3 name rules and the wildcard matching for DOS file names through tables of inputs
 * and expected results, each failure reported with its inputs. A valid name may be in lower case
 * and hold some punctuation. It may not have more than eight characters before the dot or three
 * after it, a second dot, a leading dot, blanks, separators or wildcards. Patterns keep the same
 * limits but allow * and ?.
 */
#include "platform/dos/DosNames.h"

#include <gtest/gtest.h>

namespace dos {
namespace {

TEST(DosNamesTest, OnlyEightDotThreeNamesOfDosCharactersAreValid)
{
    struct Case {
        const char* name;
        bool valid;
    };
    const Case cases[] = {
        {"A", true},          {"BOARD.PCB", true},     {"board.pcb", true},   {"VIRTRAM.$$$", true},
        {"12345678.123", true}, {"NAME.", true},       {"A-B_C~1.(X)", true}, {"123456789", false},
        {"NAME.ABCD", false}, {"A.B.C", false},        {".HIDDEN", false},    {".", false},
        {"..", false},        {"", false},             {"WITH SPACE", false}, {"A+B", false},
        {"A*.PCB", false},    {"\xc3\xa9T\xc3\xa9.PCB", false}, {"A/B", false}, {"A\\B", false}};
    for (const Case& c : cases)
        EXPECT_EQ(isValidName(c.name), c.valid) << c.name;
    EXPECT_TRUE(isValidPattern("*.PCB"));
    EXPECT_TRUE(isValidPattern("?ETA.*"));
    EXPECT_FALSE(isValidPattern("*.PCBX"));
}

TEST(DosNamesTest, PatternsMatchAsDirectorySearchLaysThemOut)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // A * fills the rest of its own part, name or extension, so "*" matches only names without an
    // extension and "A*Z.PCB" still matches ABC.PCB. A ? may match nothing at the end of a part
    // (A.PCB against A?.PCB). "." and ".." match "*.*" but not "*.PCB".
    const Case cases[] = {
        {"BOARD.PCB", "*.PCB", true},  {"board.pcb", "*.PCB", true},   {"BOARD.PCX", "*.PCB", false},
        {"BOARD.PCB", "*.*", true},    {"README", "*.*", true},        {"README", "*", true},
        {"BOARD.PCB", "*", false},     {"BETA.PCB", "?ETA.*", true},   {"BET.PCB", "?ETA.*", false},
        {"AB.PCB", "A?.PCB", true},    {"A.PCB", "A?.PCB", true},      {"ABC.PCB", "A?.PCB", false},
        {"ABC.PCB", "A*Z.PCB", true},  {".", "*.*", true},             {"..", "*.*", true},
        {".", "*.PCB", false},         {"BOARD.PCB", "BOARD.PCB", true}, {"BOARD", "BOARD.", true}};
    for (const Case& c : cases)
        EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

} // namespace
} // namespace dos
