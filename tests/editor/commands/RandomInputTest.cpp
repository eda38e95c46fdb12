// Thousands of random clicks, drags, keys and typed texts over the whole editor, for several seeds,
// some with a heap so small that the panels' images go to the swap file: every run ends through
// the script's end ("BYE...") or, when the dice found it, through QUIT, and no swap file is left.
#include "EditorSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace editortest {
namespace {

void addRandomActions(Script& script, uint32_t seed, int actions)
{
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % uint32_t(n)); };
    std::vector<Point> targets;
    for (Menu menu : {Menu::file, Menu::draw, Menu::edit, Menu::window, Menu::currentLayer, Menu::layerOnOff,
                      Menu::setup}) {
        targets.push_back(titleOf(menu));
        for (int item = 0; item < 8; ++item) targets.push_back(itemOf(menu, item));
    }
    for (int i = 0; i < 12; ++i) targets.push_back(screenOf(4200 + 150 * i, 4300 + 100 * i));
    // The buttons and fields of the dialogs at (100, 100), the browser's and the message box's.
    for (Point p : {Point{197, 276}, Point{150, 276}, Point{170, 230}, Point{213, 129}, Point{170, 169},
                    Point{247, 236}, Point{150, 236}, Point{200, 140}, Point{359, 144}, Point{382, 217},
                    Point{382, 197}, Point{269, 127}, Point{465, 247}, Point{300, 282}})
        targets.push_back(p);
    const Point quit = itemOf(Menu::file, fileItem::quit);
    auto somewhere = [&]() -> Point {
        for (;;) {
            Point p{pick(640), pick(480)};
            if (pick(4) != 0) {
                const Point t = targets[size_t(pick(int(targets.size())))];
                p = {t.x + pick(9) - 4, t.y + pick(5) - 2};
            }
            // QUIT is left alone mostly, so that most runs go on to the end of their script.
            if (std::abs(p.y - quit.y) > 7 || p.x > quit.x + 80 || pick(50) == 0) return p;
        }
    };
    static const char* const keys[] = {"ESC", "ENTER", "UP", "DOWN", "LEFT", "RIGHT", "HOME", "END",
                                       "DEL", "BACKSPACE", "A", "1", "SPACE", "PGUP", "PGDN", "TAB"};
    static const char* const texts[] = {"ab.c", "B.PCB", "5\" X", "..", "X.PCB", "\"\"", "VIRTRAM.$$$"};
    for (int i = 0; i < actions; ++i) {
        const int what = pick(100);
        if (what < 30) {
            script.move(somewhere());
        } else if (what < 62) {
            script.click(somewhere(), pick(5) == 0 ? "right" : "left");
        } else if (what < 70) {  // a drag with a button held
            const char* button = pick(2) ? "left" : "right";
            script.move(somewhere()).press(button).move(somewhere()).move(somewhere()).release(button);
        } else if (what < 86) {
            script.key(keys[pick(int(std::size(keys)))]);
        } else if (what < 94) {
            script.type(texts[pick(int(std::size(texts)))]);
        } else {
            script.wait(pick(30));
        }
    }
}

using RandomInput = EditorSession;

TEST_F(RandomInput, EveryRunEndsWellAndLeavesNoSwapFile)
{
    int reachedTheEnd = 0, swapped = 0;
    for (uint32_t seed : {11u, 12u, 13u, 14u, 15u, 16u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Script script;
        script.start();
        addRandomActions(script, seed, 3000);
        FileWatch swap(path("VIRTRAM.$$$"));
        const Result result = run(script, seed % 2 ? std::vector<std::string>{"CARVIX_HEAP=300000"} : std::vector<std::string>{});
        swapped += swap.seen();
        const std::string tail = result.output.substr(result.output.size() > 500 ? result.output.size() - 500 : 0);
        EXPECT_EQ(result.status, 1) << tail;
        const bool bye = result.output.ends_with("BYE...\n");
        const bool quit = result.output.ends_with("Thanks for using Carvix Intro.\n");
        EXPECT_TRUE(bye || quit) << tail;
        reachedTheEnd += bye;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(drive))
            EXPECT_NE(entry.path().filename(), "VIRTRAM.$$$") << entry.path();
    }
    EXPECT_GT(reachedTheEnd, 0);
    EXPECT_GT(swapped, 0) << "the small heap sent images to the swap file";
}

}  // namespace
}  // namespace editortest
