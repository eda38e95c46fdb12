// The editor's screen kept tidy on every display: the menu bar ends inside the screen with every
// title whole, and the file browser's title stays inside its bar however deep the directory.
#include "EditorSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace editortest {
namespace {

using ScreenLayout = EditorSession;

struct Title {
    int number = 0, x1 = 0, x2 = 0;
};

// The titles as the state report gives them: "bar N@X1-X2 ...", in bar order.
std::vector<Title> barTitles(const std::string& report)
{
    std::vector<Title> titles;
    std::istringstream lines(report);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("bar ", 0) != 0) continue;
        std::istringstream words(line.substr(4));
        std::string word;
        while (words >> word) {
            Title t;
            if (std::sscanf(word.c_str(), "%d@%d-%d", &t.number, &t.x1, &t.x2) == 3) titles.push_back(t);
        }
    }
    return titles;
}

// Pixels of the rectangle that differ between two screenshots.
int differing(const test::PaletteImage& a, const test::PaletteImage& b, int x1, int y1, int x2, int y2)
{
    int count = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) count += a.at(x, y) != b.at(x, y);
    return count;
}

// On every display the seven titles end at x <= 639, in bar order without overlap; the screen
// shows "Setup" whole (the bar plain right of its hit area), and resting the pointer on the last
// columns of its hit area opens the Setup menu.
TEST_F(ScreenLayout, TheMenuBarEndsInsideTheScreenOnEveryDisplay)
{
    struct Case {
        const char* adapter;
        Point infoOk;  // the INFO box's OK button, where the box fits on this screen
        int height;
        int barBottom;  // the last row of the bar's titles
    };
    for (const Case c : {Case{"vga", {469, 247}, 480, 14}, Case{"ega", {469, 247}, 350, 14},
                         Case{"herc", {469, 247}, 348, 14}, Case{"cga", {469, 175}, 200, 9}}) {
        SCOPED_TRACE(c.adapter);
        const std::string report = path("state.txt");
        std::filesystem::remove(report);
        // The Setup title's last columns, as the bar is laid out: 4@X1-X2 comes last.
        Script probe;
        probe.wait(2).click(c.infoOk).shot(path("bar.png"));
        run(probe, {std::string("CARVIX_ADAPTER=") + c.adapter, "CARVIX_STATE_FILE=" + report});
        std::ifstream in(report);
        const std::string state{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::vector<Title> titles = barTitles(state);
        ASSERT_EQ(titles.size(), 7u) << state;
        for (size_t i = 1; i < titles.size(); ++i) EXPECT_GT(titles[i].x1, titles[i - 1].x2);
        const Title setup = titles.back();
        EXPECT_EQ(setup.number, 4);
        EXPECT_LE(setup.x2, 639);
        if (setup.x2 > 639) continue;

        const auto bar = shotOf("bar.png");
        const int plain = bar.at(638, 8);
        int right = 0, lettering = 0;
        for (int y = 2; y <= c.barBottom; ++y) {
            for (int x = setup.x2 + 1; x <= 638; ++x) right += bar.at(x, y) != plain;
            for (int x = setup.x1; x <= setup.x2; ++x) lettering += bar.at(x, y) != plain;
        }
        EXPECT_EQ(right, 0);
        EXPECT_GT(lettering, 60);  // five letters' strokes

        Script open;
        open.wait(2).click(c.infoOk).shot(path("closed.png")).move({setup.x2 - 1, 8}).wait(6).shot(path("open.png"));
        run(open, {std::string("CARVIX_ADAPTER=") + c.adapter});
        // The menu hangs below the title, left-aligned with it (or kept on the screen).
        const int below = c.height > 200 ? 40 : 30;
        EXPECT_GT(differing(shotOf("closed.png"), shotOf("open.png"), setup.x1 - 60, 17, 639, below), 200);
    }
}

// Six nested directories of eight letters make a mask of 62 characters; what the browser shows
// of it ends inside the title bar: the frame and the screen right of the dialog are as they are
// with a short mask, and after Cancel the screen is as before the browser.
TEST_F(ScreenLayout, TheBrowserTitleStaysInItsBar)
{
    std::string deep = drive;
    for (const char* name : {"AAAAAAAA", "BBBBBBBB", "CCCCCCCC", "DDDDDDDD", "EEEEEEEE", "FFFFFFFF"}) {
        deep += std::string("/") + name;
        std::filesystem::create_directory(deep);
    }
    constexpr int left = 159, top = 119;
    Script script;
    // The pointer rests in the same place, off the rows compared, for the pictures before and after.
    const Point aside{600, 400};
    script.start().move(aside).wait().shot(path("before.png")).choose(Menu::file, fileItem::loadPcb).shot(path("root.png"));
    // Each directory lists one entry, its one sub-directory, in the first row.
    for (int level = 0; level < 6; ++level) script.click({left + 76, top + 30});
    script.shot(path("deep.png")).cancelBrowser().move(aside).wait().shot(path("after.png"));
    const Result result = run(script);
    EXPECT_EQ(result.status, 1) << result.output;

    const auto root = shotOf("root.png"), deepShot = shotOf("deep.png");
    // The mask did change: the title bar shows other letters.
    EXPECT_GT(differing(root, deepShot, left + 1, top + 1, left + 200, top + 11), 20);
    EXPECT_EQ(differing(root, deepShot, left + 263, top, 639, top + 14), 0);
    EXPECT_EQ(differing(shotOf("before.png"), shotOf("after.png"), 0, 17, 639, 300), 0);
}

}  // namespace
}  // namespace editortest
