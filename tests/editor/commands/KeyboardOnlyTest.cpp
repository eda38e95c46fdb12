// With "/NOMOUSE" the keyboard drives the pointer: the cursor keys step it (12 pixels across and 8
// up or down, with Shift 2 and 1) and Enter is the left button, Page Up the right one. A chain of
// two vectors is drawn and saved through the menus and the browser without a mouse.
#include "EditorSession.h"

#include <gtest/gtest.h>

using board::ItemList;

namespace editortest {
namespace {

using KeyboardOnly = EditorSession;

// Key moves of the pointer, from the top-left corner of the screen to the point; the corner is
// reached first from wherever the pointer is, so no position needs to be known.
class Keys {
public:
    explicit Keys(Script& script) : script_(script) {}

    Keys& to(Point p)
    {
        repeat("LEFT", 60);
        repeat("UP", 60);
        return by(p.x, p.y);
    }
    // From the point reached last, straight down and then across (right or down only).
    Keys& by(int dx, int dy)
    {
        repeat("DOWN", dy / 8);
        repeat("SHIFT+DOWN", dy % 8);
        repeat("RIGHT", dx / 12);
        repeat("SHIFT+RIGHT", (dx % 12) / 2);
        return *this;
    }
    Keys& left() { return key("keydown ENTER").key("keyup ENTER"); }
    Keys& right() { return key("keydown PGUP").key("keyup PGUP"); }
    Keys& key(const std::string& line)
    {
        script_.line(line).wait();
        return *this;
    }

private:
    void repeat(const std::string& name, int count)
    {
        for (int i = 0; i < count; ++i) script_.line("key " + name).wait(2);
    }
    Script& script_;
};

// Even pixel columns only: the fine step across is 2 pixels.
Point even(Point p) { return {p.x & ~1, p.y}; }

TEST_F(KeyboardOnly, ChainDrawnAndSavedWithTheKeys)
{
    Script script;
    Keys keys(script);
    keys.to(even({269, 127})).left().to(even({465, 247})).left();  // the INFO box's OK (see start())
    keys.to(even(titleOf(Menu::draw))).by(0, itemOf(Menu::draw, drawItem::line).y - titleOf(Menu::draw).y).left();
    keys.to(even(screenOf(4500, 4500))).left();
    keys.to(even(screenOf(5000, 4500))).left();
    keys.to(even(screenOf(5000, 5000))).left();
    keys.right().right();
    keys.to(even(titleOf(Menu::file))).by(0, itemOf(Menu::file, fileItem::savePcb).y - titleOf(Menu::file).y).left();
    keys.to({159 + 200, 119 + 25}).left();
    script.type("keys.pcb").key("ENTER");
    keys.to(even({159 + 223, 119 + 98})).left();
    const Result result = run(script, {}, {"/NOMOUSE"});
    EXPECT_EQ(result.status, 1) << result.output;

    ItemList board;
    ASSERT_TRUE(readBoardFile("KEYS.PCB", board)) << result.output;
    EXPECT_EQ(describeItems(board),
              "L3 c9 vector 4500 4500 5000 4500\n"
              "L3 c9 vector 5000 4500 5000 5000\n");
}

}  // namespace
}  // namespace editortest
