// A double quote typed into the TEXT dialog is refused: the board file keeps a text between double
// quotes and has no way to hold one inside it, so every text the editor makes reads back.
#include "EditorSession.h"

#include <gtest/gtest.h>

using board::ItemList;

namespace editortest {
namespace {

using TextQuote = EditorSession;

TEST_F(TextQuote, AQuoteTypedIntoTheTextDialogIsNotInserted)
{
    Script script;
    script.start().choose(Menu::draw, drawItem::text).at(5000, 5000);
    // The text field of the dialog at (100, 100), the text with quotes, then OK.
    script.click({100 + 70, 100 + 130}).type("5\" X\"").key("ENTER");
    script.click({100 + 97, 100 + 176});
    script.cancel().save("QUOTE.PCB").load("QUOTE.PCB").save("AGAIN.PCB");
    const Result result = run(script);
    EXPECT_EQ(result.status, 1) << result.output;

    ItemList board;
    ASSERT_TRUE(readBoardFile("QUOTE.PCB", board)) << fileText("QUOTE.PCB");
    EXPECT_EQ(describeItems(board), "L3 c9 text 5000 5000 s10 a0 [5 X]\n");
    // Loaded back whole: the board saved after the load holds the text twice.
    ItemList again;
    ASSERT_TRUE(readBoardFile("AGAIN.PCB", again)) << fileText("AGAIN.PCB");
    EXPECT_EQ(describeItems(again), "L3 c9 text 5000 5000 s10 a0 [5 X]\nL3 c9 text 5000 5000 s10 a0 [5 X]\n");
}

}  // namespace
}  // namespace editortest
