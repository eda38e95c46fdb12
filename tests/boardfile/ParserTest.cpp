// The parser: blocks of every kind, defaults, the bracket and unknown-token reports, and the load
// errors that stop a parse with what was read kept.
#include "BoardFixture.h"
#include "board/ComplexItem.h"
#include "board/Layers.h"
#include "board/TextItem.h"
#include "board/TraceItem.h"

#include <gtest/gtest.h>

#include <string>

using board::BoardItem;
using board::ComplexItem;
using board::ItemList;
using board::TextItem;
using board::currentLayer;
using board::currentTextAngle;
using board::defaultTraceWidth;
using board::strayLayerColour;
using boardfile::ReadResult;
using boardfile::ScannerFault;

namespace {

using Parser = BoardFixture;

// A lone upper-case QUIT with a CR LF line end is a complete file: ok, nothing added, nothing on
// either channel.
TEST_F(Parser, OnlyQuitIsAnEmptyBoard)
{
    ReadResult result = load("QUIT\r\n");
    EXPECT_TRUE(result.ok());
    EXPECT_TRUE(board.empty());
    EXPECT_EQ(messages, "");
    EXPECT_EQ(console, "");
}

TEST_F(Parser, OneLineMixedCaseVectorReadsAsTheWrittenForm)
{
    ItemList written;
    // The multi-line upper-case form goes into its own list, as the reference the compact form
    // below must match.
    ASSERT_TRUE(load("vector { \r\n LEVEL 1\r\nposition 10 -20 30 40\r\n}\r\nQUIT\r\n", written).ok());
    // Keywords match in any case and need no blank before a brace or a number, so this single line
    // must give the same item as the reference.
    ASSERT_TRUE(load("VeCtOr{LeVeL 1 PoSiTiOn 10 -20 30 40}quit").ok());
    EXPECT_EQ(describe(board), "L1 c5 vector 10 -20 30 40\n");
    EXPECT_EQ(describe(board), describe(written));
}

TEST_F(Parser, DefaultsAreTheSettingsAtLoadTime)
{
    // The parse takes layer, trace width and text angle from these settings at load time, so every
    // block below that gives none of its own shows 5, 30 and 2.
    currentLayer = 5;
    defaultTraceWidth = 30;
    currentTextAngle = 2;
    ASSERT_TRUE(load("trace { position 1 2 3 4 } vector { } pin { } text { } conic { } complex { } quit").ok());
    // Items come out in reverse of file order: the last block read is listed first.
    EXPECT_EQ(describe(board),
              "L5 c11 complex 0 0 none\n"
              "L5 c11 conic 0 0 r0\n"
              "L5 c11 text 0 0 s50 a2 none\n"
              "L5 c11 pin 0 0 0 0 0\n"
              "L5 c11 vector 0 0 0 0\n"
              "L5 c11 trace 1 2 3 4 w30\n");
}

TEST_F(Parser, TextWithABlankRoundTrips)
{
    ASSERT_TRUE(load("text { \r\n LEVEL 3\r\nposition 5 6\r\n50 1 \"R 12\"\r\n}\r\nQUIT\r\n").ok());
    EXPECT_EQ(describe(board), "L3 c9 text 5 6 s50 a1 [R 12]\n");
    // The write matches the input byte for byte, so a blank inside the string survives.
    EXPECT_EQ(written(board), "text { \r\n LEVEL 3\r\nposition 5 6\r\n50 1 \"R 12\"\r\n}\r\nQUIT\r\n");
}

TEST_F(Parser, LoadingTwiceDoublesTheBoard)
{
    const char* file = "pin { position 1 2 3 4 5 } vector { position 1 1 2 2 } quit";
    ASSERT_TRUE(load(file).ok());
    ASSERT_TRUE(load(file).ok());
    // The second load adds to the same board instead of replacing it, and its items go in front of
    // those from the first load.
    EXPECT_EQ(describe(board),
              "L3 c9 vector 1 1 2 2\nL3 c9 pin 1 2 3 4 5\nL3 c9 vector 1 1 2 2\nL3 c9 pin 1 2 3 4 5\n");
}

TEST_F(Parser, AFieldGivenTwiceTakesItsLastValue)
{
    // Both position entries are read in turn, so the later one overwrites the earlier.
    ASSERT_TRUE(load("vector { level 1 position 1 2 3 4 position 5 6 7 8 } quit").ok());
    EXPECT_EQ(describe(board), "L1 c5 vector 5 6 7 8\n");
}

TEST_F(Parser, AWordWhereANumberBelongsRepeatsThePreviousValue)
{
    // The word x in the third slot does not end the entry; that slot takes the value before it, 2,
    // giving 1 2 2 4.
    ASSERT_TRUE(load("vector { position 1 2 x 4 } quit").ok());
    EXPECT_EQ(describe(board), "L3 c9 vector 1 2 2 4\n");
}

TEST_F(Parser, TextStringRunsOverLinesAndBracesToTheNextQuote)
{
    // The word junk before the quote is passed over, the string runs raw to the next quote with
    // its brace and line end, and the level entry after it still applies.
    ASSERT_TRUE(load("text { position 1 2 40 3 junk \"a {\r\n} b\" level 2 } quit").ok());
    EXPECT_EQ(describe(board), "L2 c6 text 1 2 s40 a3 [a {\n} b]\n");
}

TEST_F(Parser, LineEndsInAStringSurviveRepeatedSaves)
{
    const char* file = "text { \r\n LEVEL 3\r\nposition 1 2\r\n50 0 \"a\r\nb\rc\n\r\r\n\"\r\n}\r\nQUIT\r\n";
    ASSERT_TRUE(load(file).ok());
    // Inside the string a CR LF pair reads as one line feed while a lone CR or a lone LF stays, so
    // the ending LF CR CR LF becomes LF CR LF.
    EXPECT_EQ(describe(board), "L3 c9 text 1 2 s50 a0 [a\nb\rc\n\r\n]\n");
    // A lone line feed comes back as the writer's line end; from then on every save is the same.
    std::string saved = written(board);
    // Traced: the text a LF b CR c LF CR LF is written as a CR LF b CR c CR LF CR CR LF, which
    // reads back to the same text.
    EXPECT_NE(saved.find("\"a\r\nb\rc\r\n\r\r\n\""), std::string::npos);
    ItemList again;
    ASSERT_TRUE(load(saved, again).ok());
    EXPECT_EQ(written(again), saved);
}

TEST_F(Parser, TextStringOfAnyLengthIsReadWhole)
{
    // 5000 bytes is far past the 510 characters the scanner allows a token, so the string must be
    // read whole by some other path.
    std::string long_(5000, 'W');
    ASSERT_TRUE(load("text { position 1 2 50 0 \"" + long_ + "\" } quit").ok());
    ASSERT_FALSE(board.empty());
    EXPECT_EQ(static_cast<TextItem&>(*board.head()->item).text(), long_);
}

TEST_F(Parser, ConicAndComplexBodiesAreRead)
{
    ASSERT_TRUE(load("conic { LEVEL 2 position 10 20 30 }\n"
                     "complex { LEVEL 4 position 7 8 name \"IC {1}\"\n"
                     "  vector { position 1 2 3 4 }\n"
                     "  complex { position 1 1 pin { position 5 5 6 6 2 } }\n"
                     "  text { position 0 0 50 0 \"U\" }\n"
                     "}\nQUIT")
                    .ok());
    // Members are listed indented under their complex, also reversed; a member with no level of
    // its own shows L3 like a top-level item, not its parent's L4.
    EXPECT_EQ(describe(board),
              "L4 c10 complex 7 8 [IC {1}]\n"
              "  L3 c9 text 0 0 s50 a0 [U]\n"
              "  L3 c9 complex 1 1 none\n"
              "    L3 c9 pin 5 5 6 6 2\n"
              "  L3 c9 vector 1 2 3 4\n"
              "L2 c6 conic 10 20 r30\n");
}

TEST_F(Parser, LayerOutsideTheEightIsKeptAndWrittenBack)
{
    ASSERT_TRUE(load("vector { level 12 } pin { level -3 } quit").ok());
    // After reversal the head is the pin with -3 and the next item the vector with 12; both are
    // kept as read.
    EXPECT_EQ(board.head()->item->layer, -3);
    EXPECT_EQ(board.head()->next->item->layer, 12);
    EXPECT_EQ(board.head()->item->colour, strayLayerColour);
    std::string text = written(board);
    EXPECT_NE(text.find(" LEVEL -3\r\n"), std::string::npos);
    EXPECT_NE(text.find(" LEVEL 12\r\n"), std::string::npos);
}

TEST_F(Parser, EndOfInputBeforeQuitKeepsTheItemsAndReportsAnUnknownToken)
{
    ReadResult result = load("vector { position 1 2 3 4 }\r\n");
    EXPECT_EQ(result.errorCount, 1);
    EXPECT_FALSE(result.ok());
    // Without QUIT the end of input reaches the main loop as a token whose text is empty, hence
    // the message with nothing before the full stop, counted as one error.
    EXPECT_EQ(messages, "Unknown token .\n");
    EXPECT_EQ(describe(board), "L3 c9 vector 1 2 3 4\n");
}

// One case: the input, the console text and message text expected, the error count and the
// expected description of the board.
struct BracketCase {
    const char* input;
    const char* console;   // the bracket messages
    const char* messages;  // what showMessage got
    int errorCount;
    const char* items;
};

// Joins the board fixture with a parameter so each BracketCase runs the same load and the same
// four checks.
class ParserBrackets : public BoardFixture, public testing::WithParamInterface<BracketCase> {};

TEST_P(ParserBrackets, ReportAndGoOn)
{
    const BracketCase& c = GetParam();
    ReadResult result = load(c.input);
    EXPECT_EQ(console, c.console);
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(result.errorCount, c.errorCount);
    EXPECT_EQ(describe(board), c.items);
}

// Lets gtest name a failing case by its quoted input instead of its raw bytes.
void PrintTo(const BracketCase& c, std::ostream* out) { *out << '"' << c.input << '"'; }

// Bracket messages go to the console and add no error: the first case ends with errorCount 0,
// while a token that reaches the main loop unrecognised adds one and is named in the messages.
INSTANTIATE_TEST_SUITE_P(Table, ParserBrackets, testing::Values(
    // XORG ends the trace's entries; the token after it goes to the main loop.
    BracketCase{"trace { level 1 xorg vector { position 1 2 3 4 } quit", "Right Bracket missing.", "", 0,
                "L3 c9 vector 1 2 3 4\nL1 c5 trace 0 0 0 0 w12\n"},
    BracketCase{"trace { level 1 XORG } quit", "Right Bracket missing.", "Unknown token }.\n", 1,
                "L1 c5 trace 0 0 0 0 w12\n"},
    // Without "{" the token after the keyword is dropped and both messages appear.
    BracketCase{"vector level 1 } quit", "Left bracket missing.Right Bracket missing.", "Unknown token 1.\n", 1,
                "L3 c9 vector 0 0 0 0\n"},
    BracketCase{"pin ( } quit", "Left bracket missing.Right Bracket missing.", "Unknown token }.\n", 1,
                "L3 c9 pin 0 0 0 0 0\n"},
    // A width entry belongs to traces only.
    BracketCase{"vector { width 5 } quit", "Right Bracket missing.", "Unknown token 5.\n", 1,
                "L3 c9 vector 0 0 0 0\n"},
    // QUIT inside a block ends its entries and is dropped.
    BracketCase{"complex { vector { } quit } quit", "Right Bracket missing.", "Unknown token }.\n", 1,
                "L3 c9 complex 0 0 none\n  L3 c9 vector 0 0 0 0\n"},
    BracketCase{"{", "", "Unknown token {.\n", 1, ""},
    BracketCase{"level 1 quit", "", "Unknown token level.\n", 1, ""}),
    [](const testing::TestParamInfo<ParserBrackets::ParamType>& info) { return "case" + std::to_string(info.index); });

TEST_F(Parser, EndOfInputInAStringIsALoadError)
{
    // Inputs cut off inside a string, and before the opening quote of a text string or a name.
    for (const char* cut : {"text { position 1 2 50 0 \"unfinished", "text { position 1 2 50 0   ",
                            "complex { name \"half", "complex { name "}) {
        ItemList list;
        messages.clear();
        // A complete vector comes first, so the test can see that items read before the load error
        // stay.
        ReadResult result = load(std::string("vector { position 9 9 9 9 } ") + cut, list);
        EXPECT_EQ(result.errorCount, 1) << cut;
        EXPECT_EQ(messages, "Unknown token .\n") << cut;
        EXPECT_EQ(console, "") << cut;
        ASSERT_FALSE(list.empty());
        // The expected line is 21 characters, so only the tail of the description is checked; the
        // vector, read first, is listed last whatever the cut item left.
        EXPECT_EQ(describe(list).substr(describe(list).size() - 21), "L3 c9 vector 9 9 9 9\n") << cut;
    }
}

TEST_F(Parser, ByteZeroOutsideAStringIsAnUnknownToken)
{
    // The explicit length 16 keeps the NUL and what follows in the string; the NUL is its own
    // token, spelled \0 in the message.
    ReadResult result = load(std::string("vector { }\0 quit", 16));
    EXPECT_EQ(result.errorCount, 1);
    EXPECT_EQ(messages, "Unknown token \\0.\n");
    EXPECT_EQ(describe(board), "L3 c9 vector 0 0 0 0\n");
}

TEST_F(Parser, ByteZeroInsideAStringIsDroppedAndHighBytesKept)
{
    // sizeof file - 1 drops only the array's closing NUL, so the NUL inside the quotes reaches the
    // parser; it is left out of the text while the byte 0xe9 is kept.
    static const char file[] = "text { position 1 2 50 0 \"a\0b\xe9\" } quit";
    ASSERT_TRUE(load(std::string(file, sizeof file - 1)).ok());
    EXPECT_EQ(describe(board), "L3 c9 text 1 2 s50 a0 [ab\xe9]\n");
}

TEST_F(Parser, ScannerFaultStopsTheParseAsItsOwnResult)
{
    for (const char* after : {"", "vector { position 1 ", "text { position 1 2 "}) {
        ItemList list;
        messages.clear();
        console.clear();
        // 511 sevens make a token one character over the 510 the scanner accepts, placed at top
        // level, inside a position entry and among the text fields.
        ReadResult result = load("pin { position 1 2 3 4 5 } " + std::string(after) + std::string(511, '7') + " quit",
                                 list);
        // The fault shows only in the result: no message, no console text, no error count.
        EXPECT_EQ(result.fault, ScannerFault::bufferOverflow) << after;
        EXPECT_EQ(result.errorCount, 0) << after;
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(messages, "") << after;
        EXPECT_EQ(console, "") << after;
        ASSERT_FALSE(list.empty());
        // 20 characters is the length of the pin's line, which comes last because the pin was read
        // first.
        EXPECT_EQ(describe(list).substr(describe(list).size() - 20), "L3 c9 pin 1 2 3 4 5\n") << after;
    }
}

// Wraps one vector in depth complexes, each with its own position, and ends with quit.
std::string nestedComplexes(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i) text += "complex { position " + std::to_string(i) + " 0 ";
    text += "vector { position 1 2 3 4 } ";
    for (int i = 0; i < depth; ++i) text += "} ";
    return text + "quit";
}

TEST_F(Parser, ComplexesNestAsDeepAsTheListStackHolds)
{
    ReadResult result = load(nestedComplexes(24));
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(messages, "");
    const BoardItem* item = board.head()->item.get();
    int depth = 0;
    // Follows the first member of each complex down until the first item that is not a complex,
    // the vector, counting levels.
    while (auto* complex = dynamic_cast<const ComplexItem*>(item)) {
        ++depth;
        item = complex->members().head()->item.get();
    }
    EXPECT_EQ(depth, 24);
}

TEST_F(Parser, NestingDeeperThanTheStacksIsALoadError)
{
    for (int depth : {25, 100, 5000}) {
        ItemList list;
        messages.clear();
        // The vector read before the nesting gives the list a second item, which the check below
        // needs.
        ReadResult result = load("vector { } " + nestedComplexes(depth), list);
        EXPECT_EQ(result.errorCount, 1) << depth;
        EXPECT_EQ(messages, "Blocks nested too deeply.\n") << depth;
        // What was read stays: the vector and the 24 complexes that fitted.
        ASSERT_NE(list.head(), nullptr);
        ASSERT_NE(list.head()->next, nullptr);
        int levels = 0;
        // Counts complexes down the chain of first members and stops at one with no members, so
        // the count is the same for every requested depth.
        for (auto* c = dynamic_cast<const ComplexItem*>(list.head()->item.get()); c;
             c = c->members().empty() ? nullptr : dynamic_cast<const ComplexItem*>(c->members().head()->item.get()))
            ++levels;
        EXPECT_EQ(levels, 24) << depth;
    }
}

}  // namespace
