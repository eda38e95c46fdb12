// Boards written and read back: the example file of the format, a board of every kind with
// nested complexes, and the bytes of repeated saves.
#include "BoardFixture.h"
#include "board/ComplexItem.h"
#include "board/ConicItem.h"
#include "board/PinItem.h"
#include "board/TextItem.h"
#include "board/TraceItem.h"
#include "board/VectorItem.h"
#include "boardfile/BoardFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

using board::ComplexItem;
using board::ConicItem;
using board::ItemList;
using board::PinItem;
using board::PinSize;
using board::TextItem;
using board::TraceItem;
using board::VectorItem;
using boardfile::ReadResult;
using boardfile::SaveResult;
using boardfile::loadBoardFile;
using boardfile::saveBoardFile;

namespace {

using RoundTrip = BoardFixture;

// The sample in the writer's exact layout: a blank after each opening brace, LEVEL indented by one
// blank, CR LF line ends and QUIT last.
const char* const exampleFile =
    "text { \r\n"
    " LEVEL 3\r\n"
    "position 1000 2000\r\n"
    "50 0 \"U1\"\r\n"
    "}\r\n"
    "pin { \r\n"
    " LEVEL 3\r\n"
    "position 1500 1500 60 60 30\r\n"
    "}\r\n"
    "trace { \r\n"
    " LEVEL 3\r\n"
    "position 100 200 1100 200\r\n"
    "width 12\r\n"
    "}\r\n"
    "QUIT\r\n";

TEST_F(RoundTrip, ExampleFileReadsAndWritesBack)
{
    ASSERT_TRUE(load(exampleFile).ok());
    EXPECT_EQ(describe(board),
              "L3 c9 trace 100 200 1100 200 w12\n"
              "L3 c9 pin 1500 1500 60 60 30\n"
              "L3 c9 text 1000 2000 s50 a0 [U1]\n");
    ItemList again;
    ASSERT_TRUE(load(written(board), again).ok());
    // One write of the read board lists the items in reverse, and reading that reverses them
    // again, so the second write must equal the sample.
    EXPECT_EQ(written(again), exampleFile);
}

// Makes an Item from args, sets its layer and adds it to the list, returning a typed reference so
// the caller can set further fields.
template <class Item, class... Args>
Item& put(ItemList& list, int16_t layer, Args... args)
{
    auto item = std::make_unique<Item>(args...);
    item->setLayer(layer);
    // The cast needs add to return the item just passed to it.
    return static_cast<Item&>(*list.add(std::move(item)));
}

// A board with every kind, every field away from its default, extreme values and complexes
// nested three deep.
void buildEveryKind(ItemList& board)
{
    // The 16-bit extremes -32768 and 32767 check that coordinates keep their full range through a
    // write and a read.
    put<VectorItem>(board, 0, -32768, 32767, 5, -5);
    put<TraceItem>(board, 7, 1, 2, 3, 4).setWidth(40);
    put<PinItem>(board, 2, 100, 200, PinSize{60, 70, 30});
    // Layer 12 here and -3 on the text below lie outside the usual range.
    put<ConicItem>(board, 12, -10, 20, 300);
    TextItem& text = put<TextItem>(board, -3, 5, 6, "R 12 {x}", 75);
    text.setText(nullptr, 75, 3);
    ComplexItem& outer = put<ComplexItem>(board, 4, 500, 600);
    outer.setName("U7 {DIP}");
    put<VectorItem>(outer.members(), 1, 1, 1, 2, 2);
    ComplexItem& middle = put<ComplexItem>(outer.members(), 5, 7, 8);
    put<PinItem>(middle.members(), 6, 9, 9, PinSize{10, 10, 5});
    ComplexItem& inner = put<ComplexItem>(middle.members(), 6, -1, -2);
    inner.setName("");
    put<TextItem>(inner.members(), 6, 3, 3, "Q", 20);
    put<ConicItem>(inner.members(), 6, 3, 3, 8);
    put<ComplexItem>(middle.members(), 3, 0, 0);
    put<TraceItem>(outer.members(), 1, 0, 0, 100, 0).setWidth(0);
    put<VectorItem>(board, 3, 0, 0, 0, 0);
}

TEST_F(RoundTrip, EveryKindReadsBackWithEachListReversed)
{
    ItemList original;
    buildEveryKind(original);
    ASSERT_TRUE(load(written(original)).ok());
    EXPECT_EQ(messages, "");
    EXPECT_EQ(console, "");
    // One read reverses every list, the member lists of each complex included, so the original is
    // described with its lists reversed.
    EXPECT_EQ(describe(board), describe(original, true));
}

TEST_F(RoundTrip, SecondWriteAfterTwoReadsGivesTheFirstBytes)
{
    ItemList original;
    buildEveryKind(original);
    // Added after the build so the file also holds a text with no string.
    put<TextItem>(original, 3, 1, 1, nullptr, 50);  // a text without a string
    std::string first = written(original);
    ItemList once;
    ASSERT_TRUE(load(first, once).ok());
    ItemList twice;
    ASSERT_TRUE(load(written(once), twice).ok());
    // After two reads every list is back in its first order, so the write must match the first
    // bytes exactly.
    EXPECT_EQ(written(twice), first);
}

std::string temporaryPath()
{
    char path[] = "/tmp/boardfileXXXXXX";
    int fd = mkstemp(path);
    // Only the unique name is needed; the descriptor is closed so the save can create the file
    // again.
    if (fd >= 0) ::close(fd);
    return path;
}

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(RoundTrip, SaveAndLoadThroughAPath)
{
    std::string path = temporaryPath();
    ItemList original;
    buildEveryKind(original);
    ASSERT_EQ(saveBoardFile(path.c_str(), original), SaveResult::saved);
    EXPECT_EQ(fileBytes(path), written(original));
    // No value means the file could not be opened; otherwise the result tells how the parse went.
    std::optional<ReadResult> result = loadBoardFile(path.c_str(), board);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->ok());
    EXPECT_EQ(describe(board), describe(original, true));

    // Saving again to the same name replaces the file; an empty board is QUIT alone.
    ItemList empty;
    ASSERT_EQ(saveBoardFile(path.c_str(), empty), SaveResult::saved);
    EXPECT_EQ(fileBytes(path), "QUIT\r\n");
    std::remove(path.c_str());
}

TEST_F(RoundTrip, UnopenablePathsAreReported)
{
    EXPECT_FALSE(loadBoardFile("/nonexistent/board.PCB", board).has_value());
    EXPECT_EQ(saveBoardFile("/nonexistent/board.PCB", board), SaveResult::cannotOpen);
    // A device is not a board file: neither read nor replaced.
    EXPECT_FALSE(loadBoardFile("/dev/zero", board).has_value());
    EXPECT_EQ(saveBoardFile("/dev/full", board), SaveResult::cannotOpen);
    // None of the failed loads added anything to the board.
    EXPECT_TRUE(board.empty());
}

}  // namespace
