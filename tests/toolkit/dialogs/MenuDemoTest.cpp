// The menu demo driven by input scripts: menus open as the pointer passes over their titles, items
// run on release, Esc closes, disabled items run nothing; the text field edits in upper case; the
// error box keeps the pointer inside it. Each run ends with the script, through "BYE...", after the
// demo's report of the open panels and of the desktop left when they are all closed.
#include "DemoGeometry.h"
#include "DemoRunner.h"

namespace toolkit::testing {
namespace {

void expectCleanEnd(const DemoResult& run, int panels)
{
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_TRUE(run.said("PANELS " + std::to_string(panels) + " DESKTOP UNTOUCHED")) << run.output;
    EXPECT_TRUE(run.said("BYE...")) << run.output;
}

bool desktopAt(const Shot& shot, Point p)
{
    // The checkerboard: neighbours differ everywhere.
    for (int x = p.x; x < p.x + 8; ++x)
        if (shot.at(x, p.y) == shot.at(x + 1, p.y)) return false;
    return true;
}

TEST(MenuDemoTest, MenuOpensOverItsTitleAndMovesToTheNextWithoutAClick)
{
    const std::string first = scratchPath("file_menu.png"), second = scratchPath("edit_menu.png");
    const DemoResult run = runMenuDemo(move(fileTitle()) + "wait 4\nshot " + first + "\n" + move(editTitle())
                                       + "wait 4\nshot " + second + "\n");
    expectCleanEnd(run, 2);  // the bar and the Edit menu are open at the end
    const Shot a = readShot(first), b = readShot(second);
    EXPECT_FALSE(desktopAt(a, {fileItem(1).x, fileItem(1).y}));
    EXPECT_TRUE(desktopAt(a, {editItem(4).x + 40, editItem(4).y}));
    // The File menu is gone and the Edit menu, longer, is open.
    EXPECT_TRUE(desktopAt(b, {fileTitleLeft(), fileItem(3).y}));
    EXPECT_FALSE(desktopAt(b, {editItem(4).x + 40, editItem(4).y}));
    EXPECT_EQ(run.output.find("RAN"), std::string::npos);
}

TEST(MenuDemoTest, EscClosesTheMenuUnlessThePointerRestsOnItsTitle)
{
    // Pointer inside the menu: Esc closes it for good.
    const DemoResult inside = runMenuDemo(move(editTitle()) + "wait 4\n" + move(editItem(1)) + "wait 4\nkey ESC\nwait 8\n");
    expectCleanEnd(inside, 1);
    // Pointer still on the title: the next pass of the main loop opens the menu again.
    const DemoResult onTitle = runMenuDemo(move(editTitle()) + "wait 4\nkey ESC\nwait 8\n");
    expectCleanEnd(onTitle, 2);
}

TEST(MenuDemoTest, DisabledItemsAndSeparatorsRunNothingAndCloseTheMenu)
{
    for (const std::string& script : {choose(editTitle(), editItem(editItems::disabled)),
                                      choose(fileTitle(), fileItem(fileItems::separator))}) {
        const DemoResult run = runMenuDemo(script + move({400, 300}) + "wait 4\n");
        expectCleanEnd(run, 1);
        EXPECT_FALSE(run.said("DISABLED RAN")) << run.output;
        EXPECT_EQ(run.output.find("QUIT"), std::string::npos);
    }
}

TEST(MenuDemoTest, ItemRunsOnlyOnceTheButtonIsReleased)
{
    const Point item = editItem(editItems::checked);
    const std::string open = move(editTitle()) + "wait 4\n" + move(item) + "wait 4\npress left\nwait 20\n";
    const DemoResult held = runMenuDemo(open);
    EXPECT_FALSE(held.said("CHECK ON")) << held.output;
    EXPECT_TRUE(held.said("BYE...")) << held.output;

    const DemoResult released = runMenuDemo(open + "release left\nwait 4\n" + move({400, 300}) + "wait 4\n"
                                            + choose(editTitle(), item) + move({400, 300}) + "wait 4\n");
    expectCleanEnd(released, 1);
    EXPECT_TRUE(released.said("CHECK ON")) << released.output;
    EXPECT_TRUE(released.said("CHECK OFF")) << released.output;
}

TEST(MenuDemoTest, ClickOffTheMenuClosesItWithoutACommand)
{
    const DemoResult run = runMenuDemo(move(fileTitle()) + "wait 4\n" + move({500, 400}) + "wait 8\n");
    expectCleanEnd(run, 2);  // moving off it leaves the menu open
    const DemoResult clicked = runMenuDemo(move(fileTitle()) + "wait 4\n" + click({500, 400}) + "wait 8\n");
    expectCleanEnd(clicked, 1);
    EXPECT_EQ(clicked.output, "READY\nPOINTER 500 400\nPANELS 1 DESKTOP UNTOUCHED\nBYE...\n");
}

TEST(MenuDemoTest, TextFieldTypesInUpperCaseAndEdits)
{
    const std::string edit = choose(editTitle(), editItem(editItems::name)) + click(nameField())
                             + "type abd\nkey LEFT\ntype c\nkey HOME\nkey BACKSPACE\nkey END\nkey LEFT\nkey DEL\n"
                               "key ENTER\nwait 4\n";
    const DemoResult accepted = runMenuDemo(edit + click(nameOk()) + "wait 4\n");
    expectCleanEnd(accepted, 1);
    EXPECT_TRUE(accepted.said("NAME [BC]")) << accepted.output;

    // A click ends the editing as Enter does and keeps the text; cancel drops it.
    const DemoResult cancelled = runMenuDemo(choose(editTitle(), editItem(editItems::name)) + click(nameField())
                                             + "type xy\n" + click({250, 160}) + "wait 4\n" + click(nameCancel()) + "wait 4\n");
    expectCleanEnd(cancelled, 1);
    EXPECT_TRUE(cancelled.said("NAME CANCELLED")) << cancelled.output;

    // The script ends while the field is being edited: the program still ends with "BYE...".
    const DemoResult unfinished = runMenuDemo(choose(editTitle(), editItem(editItems::name)) + click(nameField()) + "type abc\n");
    expectCleanEnd(unfinished, 3);  // the bar, the menu hidden while its command runs, the dialog
}

TEST(MenuDemoTest, ButtonLooksPressedWhileHeldAndLeavingItCancelsThePress)
{
    const std::string before = scratchPath("ok_before.png"), pressed = scratchPath("ok_pressed.png"),
                      left = scratchPath("ok_left.png");
    const DemoResult run = runMenuDemo(choose(editTitle(), editItem(editItems::name)) + move(nameOk()) + "wait 4\nshot "
                                       + before + "\npress left\nwait 4\nshot " + pressed + "\n" + move({250, 200})
                                       + "wait 4\nshot " + left + "\nrelease left\nwait 4\n" + move(nameOk())
                                       + "wait 8\n");
    // The dialog is still open: the press did not count.
    expectCleanEnd(run, 3);
    EXPECT_FALSE(run.said("NAME []")) << run.output;
    const Shot a = readShot(before), b = readShot(pressed), c = readShot(left);
    // The left part of the OK button, clear of the pointer: moved 2 pixels right and down while
    // pressed, back as before once the pointer has left it.
    int moved = 0, back = 0;
    for (int y = 187; y <= 198; ++y)
        for (int x = 342; x <= 354; ++x) {
            moved += b.at(x, y) == a.at(x - 2, y - 2);
            back += c.at(x, y) == a.at(x, y);
        }
    EXPECT_EQ(moved, 12 * 13);
    EXPECT_EQ(back, 12 * 13);
    EXPECT_FALSE(a.all(342, 187, 354, 198, a.at(342, 187)));  // the button has a picture to move
}

TEST(MenuDemoTest, ErrorBoxKeepsThePointerInsideUntilOk)
{
    const std::string open = choose(editTitle(), editItem(editItems::error)) + move({5, 5}) + "wait 4\n";
    const DemoResult held = runMenuDemo(open);
    expectCleanEnd(held, 3);
    int x = 0, y = 0;
    ASSERT_TRUE(held.pointer(x, y)) << held.output;
    const int boxLeft = 639 / 2 - 150, boxTop = 479 / 2;
    EXPECT_EQ(x, boxLeft);
    EXPECT_EQ(y, boxTop);

    // OK closes it and frees the pointer again.
    const int okX = boxLeft + normalTextWidth("NOTHING TO SHOW!") + 13 - 30 + 4;
    const int okY = boxTop + 2 * 15 + 25 - 18 + 5;
    const DemoResult closed = runMenuDemo(open + click({okX, okY}) + "wait 4\n" + move({5, 5}) + "wait 4\n");
    expectCleanEnd(closed, 1);
    EXPECT_TRUE(closed.said("ERROR CLOSED")) << closed.output;
    EXPECT_TRUE(closed.said("POINTER 5 5")) << closed.output;
}

TEST(MenuDemoTest, ErrorBoxWiderThanTheScreenStartsAtItsLeftEdge)
{
    const std::string shot = scratchPath("long_error.png");
    const DemoResult run = runMenuDemo(choose(editTitle(), editItem(editItems::longError)) + "shot " + shot + "\n");
    expectCleanEnd(run, 3);
    const Shot s = readShot(shot);
    const int top = 479 / 2;
    // The frame's outline runs from column 0 to the last column but two; its shadow to the edge.
    EXPECT_EQ(s.at(0, top + 10), 0);
    EXPECT_EQ(s.at(637, top + 10), 0);
    EXPECT_EQ(s.at(639, top + 10), 0);
    EXPECT_EQ(s.at(5, top + 45), 15);  // inside the frame, its white fill
}

} // namespace
} // namespace toolkit::testing
