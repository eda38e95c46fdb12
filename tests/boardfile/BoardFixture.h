#pragma once
// What the parser tests share: the program's start values (among them the settings that reading
// depends on), the board text loaded from a file, the parser's reports recorded instead of
// printed, and items described field by field for comparison.
#include "FreshProgram.h"
#include "board/ItemList.h"
#include "boardfile/Parser.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// One line per item, members indented under their complex, in list order; with `reversed` in the
// opposite order at every level, as a board that was written and read back lies.
std::string describe(const board::ItemList& list, bool reversed = false);

// The text `writeBoard` gives for the list.
std::string written(const board::ItemList& list);

class BoardFixture : public ::test::FreshProgramTest {
protected:
    void SetUp() override;

    // Loads the text into `list` as the loaders do, from a file.
    boardfile::ReadResult load(std::string_view text, board::ItemList& list);
    boardfile::ReadResult load(std::string_view text) { return load(text, board); }

    board::ItemList board;

public:
    static std::string messages;  // every showMessage, formatted
    static std::string console;   // every bracket message
};
