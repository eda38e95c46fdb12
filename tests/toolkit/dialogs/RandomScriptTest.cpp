// Thousands of random clicks, drags, keys and Esc over the menu demo, for several seeds: the demo
// never crashes or hangs, never runs a disabled item, ends with the script through "BYE..." (or
// through its Quit item, when the dice chose it), and closing every panel it left open gives back
// the desktop untouched: the saved images of the panel stack were right.
#include "DemoGeometry.h"
#include "DemoRunner.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace toolkit::testing {
namespace {

std::string randomScript(uint32_t seed, int actions)
{
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % uint32_t(n)); };
    // Places worth aiming at: titles, items, the dialogs' buttons and fields, the browser's.
    const std::vector<Point> targets = {
        fileTitle(), editTitle(), fileItem(0), fileItem(1), fileItem(2), editItem(0), editItem(1), editItem(2),
        editItem(3), editItem(4), nameOk(), nameCancel(), nameField(), browser::ok(), browser::cancel(),
        browser::pageUp(), browser::pageDown(), browser::parent(), browser::name(), browser::row(0),
        browser::row(1), browser::row(5), {browser::left + 200, browser::top + 6}, {240, 285},
        // the OK buttons of the error box and of the long one
        {169 + normalTextWidth("NOTHING TO SHOW!") + 13 - 30 + 4, 239 + 55 - 18 + 5}, {639 - 30 + 4, 239 + 55 - 18 + 5}};
    // The File menu's Quit row is left alone, so that most runs go on to the end of their script.
    auto nearQuit = [](Point p) { return p.x < 140 && p.y > 52 && p.y < 80; };
    auto somewhere = [&]() -> Point {
        for (;;) {
            Point p{pick(640), pick(480)};
            if (pick(3) != 0) {
                const Point t = targets[size_t(pick(int(targets.size())))];
                p = {t.x + pick(9) - 4, t.y + pick(5) - 2};
            }
            if (!nearQuit(p)) return p;
        }
    };
    static const char* const keys[] = {"ESC", "ENTER", "UP", "DOWN", "LEFT", "RIGHT", "HOME", "END", "DEL",
                                       "BACKSPACE", "A", "Q", "1", "SPACE", "PGUP", "TAB"};
    std::string script;
    for (int i = 0; i < actions; ++i) {
        const int what = pick(100);
        if (what < 35) {
            script += move(somewhere());
        } else if (what < 60) {
            script += click(somewhere());
        } else if (what < 68) {  // a drag with the right button
            script += move(somewhere()) + "press right\n" + move(somewhere()) + move(somewhere()) + "release right\n";
        } else if (what < 74) {  // a press held while moving
            script += "press left\n" + move(somewhere()) + "release left\n";
        } else if (what < 90) {
            script += std::string("key ") + keys[pick(int(std::size(keys)))] + "\n";
        } else if (what < 95) {
            script += "type ab.c\n";
        } else {
            script += "wait " + std::to_string(pick(30)) + "\n";
        }
    }
    return script;
}

TEST(RandomScriptTest, DemoSurvivesRandomInputAndKeepsItsPanelStack)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::path(::testing::TempDir()) / ("random_" + std::to_string(getpid()));
    fs::create_directories(root / "DIR");
    for (int i = 0; i < 12; ++i) std::ofstream(root / ("B" + std::to_string(i) + ".PCB")) << "QUIT\n";

    int reachedTheEnd = 0;
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        const DemoResult run = runMenuDemo(randomScript(seed, 6000), {"CARVIX_DRIVES=C=" + root.string()}, {}, 300);
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(run.status, 1) << run.output.substr(run.output.size() > 2000 ? run.output.size() - 2000 : 0);
        const bool bye = run.output.size() >= 7 && run.output.compare(run.output.size() - 7, 7, "BYE...\n") == 0;
        const bool quit = run.output.size() >= 5 && run.output.compare(run.output.size() - 5, 5, "QUIT\n") == 0;
        EXPECT_TRUE(bye || quit) << run.output.substr(run.output.size() > 500 ? run.output.size() - 500 : 0);
        reachedTheEnd += bye;
        EXPECT_NE(run.output.find("DESKTOP UNTOUCHED"), std::string::npos)
            << run.output.substr(run.output.size() > 500 ? run.output.size() - 500 : 0);
        EXPECT_EQ(run.output.find("DISABLED RAN"), std::string::npos);
    }
    EXPECT_GT(reachedTheEnd, 0);
    fs::remove_all(root);
}

} // namespace
} // namespace toolkit::testing
