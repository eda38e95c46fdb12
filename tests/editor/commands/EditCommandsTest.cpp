// DELETE, MOVE, COPY and the block commands driven through the Edit menu on boards loaded from
// files: the saved board shows what was deleted, moved, copied and turned, and what was left alone.
#include "EditorSession.h"

#include <gtest/gtest.h>

using board::ItemList;

namespace editortest {
namespace {

using EditCommands = EditorSession;

std::string vectorBlock(int layer, int x1, int y1, int x2, int y2)
{
    return "vector { \r\n LEVEL " + std::to_string(layer) + "\r\nposition " + std::to_string(x1) + " " +
           std::to_string(y1) + " " + std::to_string(x2) + " " + std::to_string(y2) + "\r\n}\r\n";
}

std::string pinBlock(int layer, int x, int y)
{
    return "pin { \r\n LEVEL " + std::to_string(layer) + "\r\nposition " + std::to_string(x) + " " +
           std::to_string(y) + " 60 60 30\r\n}\r\n";
}

// DELETE at a point two items share: the newer is offered first and declined with the right
// button, the older is accepted and deleted. A click on empty board says "Nothing found!".
TEST_F(EditCommands, DeleteDeclinesTheNewerAndDeletesTheOlder)
{
    // Read in this order, the second vector is the newer one on the board.
    writeFile("CROSS.PCB", vectorBlock(3, 4500, 5000, 5500, 5000) + vectorBlock(3, 5000, 4500, 5000, 5500) + "QUIT\r\n");
    Script script;
    script.start().load("CROSS.PCB").choose(Menu::edit, editItem::remove);
    script.at(4200, 4200).shot(path("nothing.png")).confirmMessage("Nothing found!");
    script.at(5000, 5000).at(5000, 5000, "right").at(5000, 5000).cancel();
    script.save("LEFT.PCB");
    run(script);

    ItemList board;
    ASSERT_TRUE(readBoardFile("LEFT.PCB", board));
    EXPECT_EQ(describeItems(board), "L3 c9 vector 5000 4500 5000 5500\n");
    // The message box at the middle of the screen, in its red frame.
    EXPECT_GT(shotOf("nothing.png").count(170, 241, 300, 290, 4), 500);
}

// DELETE of a member of a complex: the complex is offered first and declined, the member under
// the point is accepted. It leaves its complex for good (not back on REDRAW nor in the saved
// file); a complex whose last member goes goes with it.
TEST_F(EditCommands, DeleteOfAMemberTakesItOutOfItsComplex)
{
    struct Case {
        const char* name;
        std::string members;
        const char* left;
    };
    for (const Case& c : {Case{"two members", pinBlock(3, 4500, 5000) + pinBlock(3, 5500, 5000),
                               "L3 c9 complex 5000 5000 [IC1]\n  L3 c9 pin 5500 5000 60 60 30\n"},
                          Case{"the last member", pinBlock(3, 4500, 5000), ""}}) {
        writeFile("PART.PCB", "complex { \r\n LEVEL 3\r\nposition 5000 5000\r\nname \"IC1\"\r\n" + c.members + "}\r\n"
                                  + vectorBlock(2, 4200, 4200, 4300, 4200) + "QUIT\r\n");
        Script script;
        script.start().load("PART.PCB").choose(Menu::edit, editItem::remove);
        script.at(4500, 5000).at(4500, 5000, "right").at(4500, 5000).cancel();
        script.choose(Menu::window, windowItem::redraw).shot(path("redrawn.png"));
        script.save("LEFT.PCB");
        run(script);

        ItemList board;
        ASSERT_TRUE(readBoardFile("LEFT.PCB", board)) << c.name;
        EXPECT_EQ(describeItems(board), std::string(c.left) + "L2 c6 vector 4200 4200 4300 4200\n") << c.name;
        const Point deleted = screenOf(4500, 5000);
        EXPECT_EQ(shotOf("redrawn.png").count(deleted.x - 3, deleted.y - 3, deleted.x + 3, deleted.y + 3, 9), 0)
            << c.name;
    }
}

TEST_F(EditCommands, MoveByTheRestingPointerAndCopyLeavesTheOriginal)
{
    writeFile("PIN.PCB", pinBlock(3, 5000, 5000) + "QUIT\r\n");
    Script script;
    script.start().load("PIN.PCB");
    // MOVE: select at the pin, then accept with the pointer resting 200 right and 100 down.
    script.choose(Menu::edit, editItem::move).at(5000, 5000).at(5200, 4900).cancel();
    // COPY of the moved pin 300 up.
    script.choose(Menu::edit, editItem::copy).at(5200, 4900).at(5200, 5200).cancel();
    script.save("MOVED.PCB");
    run(script);

    ItemList board;
    ASSERT_TRUE(readBoardFile("MOVED.PCB", board));
    EXPECT_EQ(describeItems(board),
              "L3 c9 pin 5200 4900 60 60 30\n"
              "L3 c9 pin 5200 5200 60 60 30\n");
}

// Spans the rectangle (4400, 4400)-(5600, 5600) of a block command.
Script& span(Script& script)
{
    return script.at(4400, 4400).at(5600, 5600);
}

TEST_F(EditCommands, BlockCopyOntoItselfGivesExactCopies)
{
    writeFile("TWO.PCB", vectorBlock(3, 4500, 4500, 5500, 4500) + pinBlock(1, 5000, 5000) + "QUIT\r\n");
    Script script;
    script.start().load("TWO.PCB").choose(Menu::edit, editItem::blockCopy);
    span(script).at(5000, 5000).at(5000, 5000);
    script.save("COPIES.PCB");
    run(script);

    ItemList board;
    ASSERT_TRUE(readBoardFile("COPIES.PCB", board));
    // The copies went in front of the board, each exactly on its original; read back, the
    // originals come first.
    EXPECT_EQ(describeItems(board),
              "L3 c9 vector 4500 4500 5500 4500\n"
              "L1 c5 pin 5000 5000 60 60 30\n"
              "L1 c5 pin 5000 5000 60 60 30\n"
              "L3 c9 vector 4500 4500 5500 4500\n");
}

TEST_F(EditCommands, BlockMoveLeavesCutAndHiddenItemsAlone)
{
    // Inside on layer 3, inside on layer 2 (to be hidden), and one cut by the rectangle's edge.
    writeFile("THREE.PCB", pinBlock(3, 5000, 5000) + pinBlock(2, 4800, 4800) +
                               vectorBlock(3, 5000, 4600, 5800, 4600) + "QUIT\r\n");
    Script script;
    script.start().load("THREE.PCB");
    script.choose(Menu::layerOnOff, 2);  // " Layer 2 " off
    script.choose(Menu::edit, editItem::blockMove);
    span(script).at(5000, 5000).at(4800, 4900);
    script.save("MOVED.PCB");
    run(script);

    ItemList board;
    ASSERT_TRUE(readBoardFile("MOVED.PCB", board));
    EXPECT_EQ(describeItems(board),
              "L3 c9 pin 4800 4900 60 60 30\n"
              "L2 c6 pin 4800 4800 60 60 30\n"
              "L3 c9 vector 5000 4600 5800 4600\n");
}

TEST_F(EditCommands, BlockDeleteOnlyVisibleEnclosedItemsAndRightClickKeepsAll)
{
    writeFile("THREE.PCB", pinBlock(3, 5000, 5000) + pinBlock(2, 4800, 4800) +
                               vectorBlock(3, 5000, 4600, 5800, 4600) + "QUIT\r\n");
    Script script;
    script.start().load("THREE.PCB");
    // Declined at "Do Delete? ": nothing goes.
    script.choose(Menu::edit, editItem::blockDelete);
    span(script).at(5000, 5000, "right");
    script.choose(Menu::layerOnOff, 2);
    script.choose(Menu::edit, editItem::blockDelete);
    span(script).at(5000, 5000);
    script.save("LEFT.PCB");
    run(script);

    ItemList board;
    ASSERT_TRUE(readBoardFile("LEFT.PCB", board));
    EXPECT_EQ(describeItems(board),
              "L2 c6 pin 4800 4800 60 60 30\n"
              "L3 c9 vector 5000 4600 5800 4600\n");
}

TEST_F(EditCommands, BlockRotateOnceTurnsAndFourTimesRestores)
{
    for (int turns : {1, 4}) {
        SCOPED_TRACE(turns);
        writeFile("ROT.PCB", vectorBlock(3, 5000, 5000, 5200, 5000) + "QUIT\r\n");
        Script script;
        script.start().load("ROT.PCB").choose(Menu::edit, editItem::blockRotate);
        script.at(4900, 4900).at(5300, 5100);
        for (int i = 0; i < turns; ++i) script.at(5000, 5000);
        script.cancel().save("TURNED.PCB");
        run(script);

        ItemList board;
        ASSERT_TRUE(readBoardFile("TURNED.PCB", board));
        EXPECT_EQ(describeItems(board), turns == 1 ? "L3 c9 vector 5000 5000 5000 5200\n"
                                                   : "L3 c9 vector 5000 5000 5200 5000\n");
    }
}

}  // namespace
}  // namespace editortest
