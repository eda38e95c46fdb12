// With "/NOMOUSE" the menu demo is driven by the keyboard alone: the cursor keys move the pointer
// (12 pixels across, 8 down), Enter is the left button, Page Up the right one.
#include "DemoGeometry.h"
#include "DemoRunner.h"

namespace toolkit::testing {
namespace {

// From (x, y) to the point with steps of 12 across and 8 down; ends within a step of it.
std::string steer(Point& from, Point to)
{
    std::string s;
    while (from.x - to.x >= 6) { s += "key LEFT\n"; from.x -= 12; }
    while (to.x - from.x >= 6) { s += "key RIGHT\n"; from.x += 12; }
    while (from.y - to.y >= 4) { s += "key UP\n"; from.y -= 8; }
    while (to.y - from.y >= 4) { s += "key DOWN\n"; from.y += 8; }
    return s;
}

TEST(KeyboardDemoTest, CursorKeysAndEnterChooseItemsAndFillTheNameDialog)
{
    // One step after the other: each steer starts where the one before ended.
    Point pointer{319, 174};
    std::string script;
    auto to = [&](Point p) { script += steer(pointer, p); };
    // Up to the bar first, then along it to the Edit title, which opens its menu.
    to({pointer.x, 6});
    to({editTitle().x, 6});
    to(editItem(editItems::checked));
    script += "key ENTER\nwait 4\n";
    // The menu has closed under the pointer; back up to the title and into the Name dialog.
    to({editTitle().x, 6});
    to(editItem(editItems::name));
    script += "key ENTER\nwait 4\n";
    pointer = {350, 190};  // the dialog puts the pointer on its OK button
    to(nameField());
    script += "key ENTER\nwait 4\ntype key\nkey ENTER\nwait 4\n";
    to(nameOk());
    script += "key ENTER\nwait 4\n";
    script += "move 600 400\nwait 4\n";  // mouse lines do nothing without the mouse

    const DemoResult run = runMenuDemo(script, {}, {"/nomouse"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.said("CHECK ON")) << run.output;
    EXPECT_TRUE(run.said("NAME [KEY]")) << run.output;
    int x = 0, y = 0;
    ASSERT_TRUE(run.pointer(x, y));
    EXPECT_EQ(x, pointer.x);
    EXPECT_EQ(y, pointer.y);
    EXPECT_TRUE(run.said("PANELS 1 DESKTOP UNTOUCHED")) << run.output;
    EXPECT_TRUE(run.said("BYE...")) << run.output;
}

TEST(KeyboardDemoTest, PageUpIsTheRightButtonAndEscClosesTheMenu)
{
    Point pointer{319, 174};
    std::string script;
    auto to = [&](Point p) { script += steer(pointer, p); };
    to({pointer.x, 6});
    to({fileTitle().x, 6});
    to(fileItem(fileItems::saveAs));
    script += "key ESC\nwait 4\n";
    // Page Up over the desktop drags nothing and presses nothing.
    script += "key PGUP\nwait 4\n";
    const DemoResult run = runMenuDemo(script, {}, {"/NOMOUSE"});
    EXPECT_EQ(run.output, "READY\nPOINTER " + std::to_string(pointer.x) + " " + std::to_string(pointer.y)
                              + "\nPANELS 1 DESKTOP UNTOUCHED\nBYE...\n");
}

} // namespace
} // namespace toolkit::testing
