// The editor as a user meets it: started headless under an input script, its start screen, its
// menus and the window commands, read back from its screenshots and its state report.
#include "CarvixRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>

namespace carvixtest {
namespace {

// The INFO box's OK button: the box at (200, 120), the button at (250, 120) inside it.
const std::string closeInfo = "wait 2\nclick 469 247\nwait 2\n";

struct Title {
    int number = 0, x1 = 0, x2 = 0;
};

std::vector<Title> barTitles(const CarvixRun& run)
{
    std::vector<Title> titles;
    std::istringstream bar(run.line("bar"));
    std::string word;
    bar >> word;
    while (bar >> word) {
        Title t;
        if (std::sscanf(word.c_str(), "%d@%d-%d", &t.number, &t.x1, &t.x2) == 3) titles.push_back(t);
    }
    return titles;
}

// The titles on the bar, as the program placed them (one start-up run, kept).
const std::vector<Title>& titles()
{
    static const std::vector<Title> placed = barTitles(runCarvix("vga", closeInfo));
    return placed;
}

// Script lines choosing item `item` (from 1) of menu `menu`: over the title, which opens it, then
// a click on the item's row.
std::string choose(int menu, int item)
{
    for (const Title& t : titles())
        if (t.number == menu) {
            const int x = t.x1 + 10;
            return "move " + std::to_string((t.x1 + t.x2) / 2) + " 8\nwait 2\nmove " + std::to_string(x) + " "
                + std::to_string(24 + 14 * (item - 1)) + "\nclick " + std::to_string(x) + " "
                + std::to_string(24 + 14 * (item - 1)) + "\nwait 4\n";
        }
    ADD_FAILURE() << "no title for menu " << menu;
    return {};
}

constexpr int windowMenu = 2;
enum WindowItem { create = 1, remove, pop, redraw, zoomIn, zoomOut, center };

// Grid dots: colour 15 pixels inside the start view, away from its frame and corner square.
int gridDots(const test::PaletteImage& shot) { return shot.count(62, 42, 434, 281, 15); }

TEST(CarvixWindow, StartScreenShowsBarViewReadoutAndInfoBox)
{
    const CarvixRun run = runCarvix("vga", "wait 2\nshot start\n" + closeInfo + "shot board\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("BYE..."), std::string::npos);
    ASSERT_TRUE(run.shots.count("start") && run.shots.count("board"));
    const test::PaletteImage& start = run.shots.at("start");
    const test::PaletteImage& board = run.shots.at("board");

    // The first view: white frame from (50, 30) to (435, 282) with the white corner square, board
    // colour inside, no grid.
    for (const test::PaletteImage* shot : {&start, &board}) {
        EXPECT_EQ(shot->at(50, 200), 15);
        EXPECT_EQ(shot->at(435, 200), 15);
        EXPECT_EQ(shot->at(100, 282), 15);
        EXPECT_EQ(shot->at(55, 35), 15);   // the square
        EXPECT_EQ(shot->at(100, 100), 1);
        EXPECT_EQ(shot->at(48, 200), shot->at(20, 200));  // desktop left of it
        EXPECT_NE(shot->at(48, 200), shot->at(49, 200));
    }
    // The INFO box over the view, gone after OK with the view whole again.
    EXPECT_EQ(start.at(300, 200), 15);
    EXPECT_EQ(board.at(300, 200), 1);
    EXPECT_EQ(gridDots(board), 0);
    // The readout box near the bottom-left corner, plain where the desktop is half-tone.
    EXPECT_EQ(board.count(25, 455, 95, 462, 15), 71 * 8);
    EXPECT_EQ(board.count(225, 455, 295, 462, 15), 71 * 4);

    EXPECT_EQ(run.line("views"), "views 1");
    EXPECT_EQ(run.line("view "), "view current origin 4000 4000 extent 4000 4000 pixels 385 252 panel 50 30 435 282");
    EXPECT_EQ(run.line("prompt"), "prompt closed");
    EXPECT_EQ(run.line("directories"), "directories [C:\\] [C:\\]");
    EXPECT_EQ(run.line("grid"), "grid 50 snap 50 fast 0 layer 3 visible ffff");

    // Menus in bar order: File, Draw, Edit, Window, Current Layer, Layer On/Off, Setup.
    std::vector<int> order;
    for (const Title& t : barTitles(run)) order.push_back(t.number);
    EXPECT_EQ(order, (std::vector<int>{3, 1, 7, 2, 5, 6, 4}));
    EXPECT_EQ(run.line("menu 2"), "menu 2: [ CREATE ] [ DELETE ] [ POP ] [ REDRAW ] [ ZOOM IN ] [ ZOOM OUT ] "
                                  "[ CENTER ] [ FAST ]");
    EXPECT_EQ(run.line("menu 5"), "menu 5: [ Layer 0 ] [ Layer 1 ] [ Layer 2 ] [\x1eLayer 3 ] [ Layer 4 ] "
                                  "[ Layer 5 ] [ Layer 6 ] [ Layer 7 ]");
    EXPECT_EQ(run.line("menu 6"), "menu 6: [\x1eLayer 0 ] [\x1eLayer 1 ] [\x1eLayer 2 ] [\x1eLayer 3 ] "
                                  "[\x1eLayer 4 ] [\x1eLayer 5 ] [\x1eLayer 6 ] [\x1eLayer 7 ]");
    const std::string file = run.line("menu 3");
    EXPECT_NE(file.find("[ LOAD COMPONENT ]- [ SAVE COMPONENT ]-"), std::string::npos) << file;
    EXPECT_NE(file.find("[ INFO ] [ QUIT ]"), std::string::npos) << file;
    EXPECT_EQ(run.line("menu 4").substr(0, 40), "menu 4: [ PIN ] [ TRACE ] [ GRID ] [ LAY");
    EXPECT_EQ(run.line("menu 1"), "menu 1: [ LINE ] [ TRACE ] [ PIN ] [ TEXT ]");
    EXPECT_NE(run.line("menu 7").find("[ BLOCK ROTATE ]"), std::string::npos);
}

TEST(CarvixWindow, ZoomInTwiceShowsTheGridAndAThirdDoesNothing)
{
    const CarvixRun run = runCarvix("vga", closeInfo + choose(windowMenu, zoomIn) + "shot once\n" + choose(windowMenu, zoomIn)
                                         + choose(windowMenu, zoomIn) + "shot thrice\n");
    EXPECT_EQ(run.line("view "), "view current origin 5500 5500 extent 1000 1000 pixels 385 252 panel 50 30 435 282");
    ASSERT_TRUE(run.shots.count("once"));
    // Extent 2000: dots every 50 units, 39 by 39 (a few under the corner square).
    EXPECT_GT(gridDots(run.shots.at("once")), 1400);
    EXPECT_LE(gridDots(run.shots.at("once")), 39 * 39);
    EXPECT_GT(gridDots(run.shots.at("thrice")), 300);
}

TEST(CarvixWindow, ZoomOutFromTheStartShowsTheBoardFromItsCorner)
{
    const CarvixRun run = runCarvix("vga", closeInfo + choose(windowMenu, zoomOut));
    EXPECT_EQ(run.line("view "), "view current origin 0 0 extent 8000 8000 pixels 385 252 panel 50 30 435 282");
}

TEST(CarvixWindow, CenterFollowsTheHeldButtonAndEndsWithTheRight)
{
    // (60, 270) in the start view is board (4103, 4190), snapped to (4100, 4200): the first pass
    // centres there, origin (2100, 2200). The button stays down for several polls, and every pass
    // centres again on the point now under the pointer: (2200, 2400), origin (200, 400); then
    // (300, 600), origin (0, 0), where it stays. The right button at (200, 200), board (1558, 1301)
    // snapped to (1550, 1300), ends the command.
    const CarvixRun run = runCarvix("vga", closeInfo + choose(windowMenu, center) + "click 60 270\nwait 4\nclick 200 200 right\n"
                                         + "wait 4\n");
    EXPECT_EQ(run.line("view "), "view current origin 0 0 extent 4000 4000 pixels 385 252 panel 50 30 435 282");
    EXPECT_EQ(run.line("readout"), "readout 1550 1300");
    EXPECT_EQ(run.line("prompt"), "prompt closed");
}

TEST(CarvixWindow, AFifthViewIsRefused)
{
    std::string script = closeInfo;
    for (int i = 0; i < 4; ++i) script += choose(windowMenu, create);
    const CarvixRun run = runCarvix("vga", script + "shot refused\n");
    EXPECT_EQ(run.line("views"), "views 4");
    int current = 0;
    for (const std::string& l : run.state) current += l.rfind("view current", 0) == 0;
    EXPECT_EQ(current, 1);
    ASSERT_TRUE(run.shots.count("refused"));
    // The message box, red, about the middle of the screen.
    EXPECT_GT(run.shots.at("refused").count(169, 240, 470, 300, 4), 500);
}

TEST(CarvixWindow, TheCurrentViewCannotBeDeleted)
{
    const CarvixRun run = runCarvix("vga", closeInfo + choose(windowMenu, remove) + "click 200 200\nwait 4\nshot refused\n");
    EXPECT_EQ(run.line("views"), "views 1");
    ASSERT_TRUE(run.shots.count("refused"));
    EXPECT_GT(run.shots.at("refused").count(169, 240, 470, 300, 4), 500);
}

TEST(CarvixWindow, PopRedrawsWithoutTheGrid)
{
    const CarvixRun run = runCarvix("vga", closeInfo + choose(windowMenu, zoomIn) + "shot grid\n" + choose(windowMenu, pop)
                                         + "click 200 200\nwait 4\nshot popped\n");
    ASSERT_TRUE(run.shots.count("grid") && run.shots.count("popped"));
    EXPECT_GT(gridDots(run.shots.at("grid")), 1400);
    EXPECT_EQ(gridDots(run.shots.at("popped")), 0);
    EXPECT_EQ(run.line("view "), "view current origin 5000 5000 extent 2000 2000 pixels 385 252 panel 50 30 435 282");
}

TEST(CarvixWindow, ResizingByTheGripKeepsWholeUnitsPerPixel)
{
    const CarvixRun run = runCarvix("vga", closeInfo + "move 54 34\npress left\nmove 100 60\nmove 154 84\nrelease left\nwait 4\n");
    std::smatch m;
    const std::string view = run.line("view ");
    ASSERT_TRUE(std::regex_match(view, m, std::regex(
        "view current origin 4000 4000 extent (\\d+) (\\d+) pixels (\\d+) (\\d+) panel (\\d+) (\\d+) 435 282")))
        << view;
    const int extentX = std::stoi(m[1]), extentY = std::stoi(m[2]), width = std::stoi(m[3]), height = std::stoi(m[4]);
    EXPECT_LT(width, 385);
    EXPECT_LT(height, 252);
    EXPECT_EQ(width, 435 - std::stoi(m[5]));
    EXPECT_EQ(height, 282 - std::stoi(m[6]));
    EXPECT_EQ(extentX, 10 * width);   // 4000 / 385 = 10 units per pixel
    EXPECT_EQ(extentY, 15 * height);  // 4000 / 252 = 15
}

} // namespace
} // namespace carvixtest
