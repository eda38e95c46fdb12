// GRID, PIN, TRACE and LAYERS of the Setup menu, and the layer menus, driven through the running
// editor: what OK keeps, what Cancel and refusals leave, and the palette on the screen.
#include "EditorSession.h"

#include <gtest/gtest.h>

using board::ItemList;

namespace editortest {
namespace {

using SetupCommands = EditorSession;

// The GRID and PIN dialogs at (100, 100): rows at 10 and 43, down and up buttons, OK, Cancel.
constexpr Point firstDown{100 + 29, 100 + 19}, firstUp{100 + 113, 100 + 19};
constexpr Point secondDown{100 + 29, 100 + 52}, secondUp{100 + 113, 100 + 52};
constexpr Point dialogOk{100 + 97, 100 + 108}, dialogCancel{100 + 50, 100 + 108};

// Grid spacing 0 (stepping down past 0 stays at 0) and snap spacing 100 (stepping up past 100
// stays at 100): a REDRAW draws no grid, and points now snap to 100. A cancelled dialog before
// changes nothing.
TEST_F(SetupCommands, GridAtZeroAndSnapAt100)
{
    Script script;
    script.start().choose(Menu::setup, setupItem::grid);
    script.clicks(secondUp, 10).click(dialogCancel);
    script.choose(Menu::setup, setupItem::grid);
    script.clicks(firstDown, 53).clicks(secondUp, 53).shot(path("grid-dialog.png")).click(dialogOk);
    script.choose(Menu::window, windowItem::redraw).shot(path("no-grid.png"));
    // Before snapping the press lies near (4560, 4740): snapped to 100 that is (4600, 4700).
    script.choose(Menu::draw, drawItem::pin).click(rawScreenOf(4560, 4740)).cancel();
    script.save("SNAP.PCB");
    const Result result = run(script);
    EXPECT_EQ(result.status, 1) << result.output;

    ItemList board;
    ASSERT_TRUE(readBoardFile("SNAP.PCB", board));
    EXPECT_EQ(describeItems(board), "L3 c9 pin 4600 4700 60 60 30\n");
    // No grid dot (colour 15) inside the redrawn view, only its background.
    const auto shot = shotOf("no-grid.png");
    EXPECT_EQ(shot.count(62, 42, 433, 280, 15), 0);
    EXPECT_GT(shot.count(62, 42, 433, 280, 1), 80000);
}

// Outside 20 and inside 30 is refused with its message and keeps the old pin; outside 30 and
// inside 30 is taken.
TEST_F(SetupCommands, PinRefusesAnInsideLargerThanTheOutside)
{
    const std::string refusal = "Inside Radius must be less or equal to Outside Radius.";
    Script script;
    script.start().choose(Menu::setup, setupItem::pin);
    script.clicks(firstDown, 40).click(dialogOk).shot(path("refused.png")).confirmMessage(refusal);
    script.choose(Menu::draw, drawItem::pin).at(4500, 4500).cancel();
    script.choose(Menu::setup, setupItem::pin);
    script.clicks(firstDown, 30).click(dialogOk);
    script.choose(Menu::draw, drawItem::pin).at(5500, 5500).cancel();
    script.save("PINS.PCB");
    run(script);

    ItemList board;
    ASSERT_TRUE(readBoardFile("PINS.PCB", board));
    EXPECT_EQ(describeItems(board),
              "L3 c9 pin 4500 4500 60 60 30\n"
              "L3 c9 pin 5500 5500 30 30 30\n");
    // The message box lies over the still open dialog.
    const auto shot = shotOf("refused.png");
    EXPECT_GT(shot.count(170, 241, 300, 290, 4), 500);
    EXPECT_GT(shot.count(102, 102, 160, 240, 15), 500);
}

// LAYERS: three steps up on layer 3 change palette entry 9 at once; Cancel puts it back. OK keeps
// a change.
TEST_F(SetupCommands, LayersCancelRestoresThePaletteAndOkKeepsIt)
{
    // Layer 3's up button in the dialog at (100, 50), and the two closing buttons.
    constexpr Point layer3Up{100 + 118, 50 + 89}, layersOk{100 + 97, 50 + 228}, layersCancel{100 + 50, 50 + 228};
    Script script;
    script.start().shot(path("before.png")).choose(Menu::setup, setupItem::layers);
    script.clicks(layer3Up, 3).shot(path("changed.png")).click(layersCancel).shot(path("cancelled.png"));
    script.choose(Menu::setup, setupItem::layers).click(layer3Up).click(layersOk).shot(path("kept.png"));
    run(script);

    const auto colour9 = [&](const char* name) {
        const auto shot = shotOf(name);
        EXPECT_GT(shot.palette.size(), 9u);
        const png_color c = shot.palette.size() > 9 ? shot.palette[9] : png_color{};
        return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
    };
    const std::string before = colour9("before.png");
    EXPECT_NE(colour9("changed.png"), before);
    EXPECT_EQ(colour9("cancelled.png"), before);
    EXPECT_NE(colour9("kept.png"), before);
}

// Current Layer makes a hidden layer visible and current; Layer On/Off refuses the current layer.
TEST_F(SetupCommands, CurrentLayerIsAlwaysVisible)
{
    const std::string refusal = "Cannot turn off current layer.";
    Script script;
    script.start().choose(Menu::layerOnOff, 5).choose(Menu::currentLayer, 5);
    script.choose(Menu::layerOnOff, 5).shot(path("refused.png")).confirmMessage(refusal);
    script.choose(Menu::draw, drawItem::pin).at(5000, 5000).shot(path("pin.png")).cancel();
    script.save("LAYER5.PCB");
    run(script);

    ItemList board;
    ASSERT_TRUE(readBoardFile("LAYER5.PCB", board));
    EXPECT_EQ(describeItems(board), "L5 c11 pin 5000 5000 60 60 30\n");
    EXPECT_GT(shotOf("refused.png").count(170, 241, 300, 290, 4), 500);
    const Point centre = screenOf(5000, 5000);
    EXPECT_GT(shotOf("pin.png").count(centre.x - 3, centre.y - 3, centre.x + 3, centre.y + 3, 11), 4);
}

}  // namespace
}  // namespace editortest
