// Screenshots of the menu demo's menu, error box and file browser on the colour screen and on the
// two two-colour screens: each shows what it should in the colours of its screen, and the program
// ends cleanly after each.
#include "DemoGeometry.h"
#include "DemoRunner.h"

#include <filesystem>
#include <fstream>

namespace toolkit::testing {
namespace {

namespace fs = std::filesystem;

struct Screen {
    const char* adapter;
    int width, height;
    const uint8_t* (*font)();
    int lit;  // the pixel value of colour 15 in a screenshot
};

class ScreenShotsTest : public ::testing::TestWithParam<Screen> {
protected:
    int lineHeightOf() const { return GetParam().font()[0] + 1; }
    int titleWidth(const char* text) const
    {
        const uint8_t* font = currentFont;
        currentFont = GetParam().font();
        const int w = textWidth(text);
        currentFont = font;
        return w;
    }
    Point editTitlePoint() const { return {16 + titleWidth("   File  ") + 1 + 20, lineHeightOf() / 2}; }
    // The menus are in the normal font on every screen (items 14 rows apart); the bar and its
    // titles in the screen's own font.
    Point editItemPoint(int i) const { return {16 + titleWidth("   File  ") + 1 + 10, lineHeightOf() + 1 + 14 * i + 8}; }
    Point fileItemPoint(int i) const { return {16 + 10, lineHeightOf() + 1 + 14 * i + 8}; }
    std::string shoot(const std::string& name, const std::string& steps, std::vector<std::string> env = {})
    {
        const std::string path = scratchPath(std::string(GetParam().adapter) + "_" + name + ".png");
        env.push_back(std::string("CARVIX_ADAPTER=") + GetParam().adapter);
        const DemoResult run = runMenuDemo(steps + "wait 4\nshot " + path + "\n", env);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_TRUE(run.said("BYE...")) << run.output;
        EXPECT_NE(run.output.find("DESKTOP UNTOUCHED"), std::string::npos) << run.output;
        if (const char* keep = std::getenv("CARVIX_KEEP_SHOTS")) fs::copy_file(path, fs::path(keep) / fs::path(path).filename(), fs::copy_options::overwrite_existing);
        return path;
    }
};

TEST_P(ScreenShotsTest, MenuErrorBoxAndBrowserShowOnTheScreen)
{
    const Screen s = GetParam();
    const int maxX = s.width - 1, maxY = s.height - 1;

    const Shot menu = readShot(shoot("menu", move(editTitlePoint())));
    ASSERT_EQ(menu.width, s.width);
    ASSERT_EQ(menu.height, s.height);
    // Under the open menu, the bar colour between the item texts; a checkerboard beside it.
    const Point item = editItemPoint(1);
    EXPECT_GT(menu.count(item.x - 8, item.y - 3, item.x + 60, item.y + 3, s.lit), 7 * 40);
    // The desktop: the checkerboard in colour; the monochrome style paints its pattern in colour 0,
    // so it is dark there.
    if (s.lit == 15) EXPECT_NE(menu.at(maxX - 20, maxY - 20), menu.at(maxX - 19, maxY - 20));
    else EXPECT_TRUE(menu.all(maxX - 40, maxY - 40, maxX - 1, maxY - 1, 0));
    for (size_t i = 0; i < menu.pixels.size(); i += 97) EXPECT_LE(menu.pixels[i], s.lit);

    const std::string errorSteps = move(editTitlePoint()) + "wait 4\n" + move(editItemPoint(editItems::error)) + "wait 4\n"
                                   + click(editItemPoint(editItems::error));
    const Shot error = readShot(shoot("error", errorSteps));
    // The error box's frame starts at (maxx / 2 - 150, maxy / 2) with its black outline.
    const int boxX = maxX / 2 - 150, boxY = maxY / 2;
    EXPECT_EQ(error.at(boxX + 40, boxY), 0);
    EXPECT_EQ(error.at(boxX, boxY + 10), 0);
    // Inside, dark texts on the fill: red in colour; white on the two-colour screens, where red
    // would show dark and hide the texts.
    const int fill = s.lit == 15 ? 4 : s.lit;
    const int insideLeft = boxX + 1, insideRight = boxX + 120, insideBottom = boxY + 2 * lineHeightOf() + 20;
    EXPECT_GT(error.count(insideLeft, boxY + 1, insideRight, insideBottom, fill), 60 * lineHeightOf());
    EXPECT_GT(error.count(insideLeft, boxY + 1, insideRight, insideBottom, 0), 100);  // its texts

    const fs::path root = fs::path(::testing::TempDir()) / ("shots_" + std::to_string(getpid()));
    fs::create_directories(root / "BOARDS");
    std::ofstream(root / "MAIN.PCB") << "QUIT\n";
    const std::string browseSteps = move({fileItemPoint(0).x + 10, lineHeightOf() / 2}) + "wait 4\n"
                                    + move(fileItemPoint(fileItems::saveAs)) + "wait 4\n"
                                    + click(fileItemPoint(fileItems::saveAs));
    const Shot files = readShot(shoot("browser", browseSteps, {"CARVIX_DRIVES=C=" + root.string()}));
    fs::remove_all(root);
    // The browser's frame at (maxx / 4, maxy / 4), 266 by 127 pixels with its shadow, white inside.
    const int bx = maxX / 4, by = maxY / 4;
    EXPECT_EQ(files.at(bx + 100, by), 0);
    EXPECT_EQ(files.at(bx + 265, by + 60), 0);
    EXPECT_EQ(files.at(bx + 150, by + 115), s.lit);
    // The list shows two rows of text: the directory with its diamond, then the file.
    EXPECT_GT(files.count(bx + 18, by + 24, bx + 140, by + 34, 0), 20);
    EXPECT_GT(files.count(bx + 32, by + 36, bx + 140, by + 46, 0), 20);
    EXPECT_EQ(files.count(bx + 12, by + 50, bx + 140, by + 100, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShotsTest,
                         ::testing::Values(Screen{"vga", 640, 480, normalFont, 15},
                                           Screen{"herc", 720, 348, normalFont, 1},
                                           Screen{"cga", 640, 200, cgaFont, 1}),
                         [](const auto& info) { return std::string(info.param.adapter); });

} // namespace
} // namespace toolkit::testing
