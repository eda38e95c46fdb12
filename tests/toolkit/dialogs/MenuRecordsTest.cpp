// Menu records, their sizes and the placement of a pull-down menu on the screen.
#include "GraphicsFixture.h"
#include "toolkit/FatalExit.h"
#include "toolkit/Text.h"
#include "toolkit/memory/MemoryGlobals.h"
#include "toolkit/menus/MenuBar.h"
#include "toolkit/menus/MenuStyle.h"
#include "toolkit/panels/HitAreas.h"
#include "toolkit/panels/PanelStack.h"

#include <cstdio>
#include <cstring>

namespace toolkit::testing {
namespace {

using MenuRecordsTest = GraphicsTest;

TEST_F(MenuRecordsTest, ItemsAreMeasuredInTheMenusFontAndColouredByTheirState)
{
    Menu* menu = newMenu(largeFont());
    EXPECT_EQ(menus, menu);
    EXPECT_EQ(currentFont, normalFont());
    addMenuItem(menu, " WIDE ITEM", true, nullptr);
    addMenuItem(menu, " OFF", false, nullptr);
    EXPECT_EQ(currentFont, normalFont());  // put back after measuring
    currentFont = largeFont();
    const int wide = textWidth(" WIDE ITEM");
    currentFont = normalFont();
    EXPECT_EQ(menu->maxWidth, wide);
    EXPECT_EQ(menu->itemCount, 2);
    EXPECT_EQ(menu->indent, 0);
    EXPECT_EQ(menu->firstItem->colour, 0);
    EXPECT_EQ(menu->lastItem->colour, 7);
    EXPECT_EQ(menu->lastItem->enabled, 0);
    // With no separator the menu is exactly the widest item plus 2 across, in its own font's
    // line pitch down.
    EXPECT_EQ(menuSize(menu).w, wide + 2);
    EXPECT_EQ(menuSize(menu).h, 24 * 2 + 2);

    // A separator indents every text by its length in "-" widths, on both sides.
    addMenuItem(menu, "---", true, nullptr);
    currentFont = largeFont();
    const int dash = charWidth('-');
    currentFont = normalFont();
    EXPECT_EQ(menu->indent, 3);
    EXPECT_EQ(menuSize(menu).w, 2 * dash * 3 + wide + 2);

    // A text longer than 40 characters keeps its first 40.
    addMenuItem(menu, " 123456789012345678901234567890123456789012345", true, nullptr);
    EXPECT_EQ(std::strlen(menu->lastItem->text), 40u);
}

TEST_F(MenuRecordsTest, CheckMarksGoByMenuAndItemPositionAndIgnorePositionsPastTheEnd)
{
    Menu* first = newMenu(normalFont());
    Menu* second = newMenu(normalFont());
    addMenuItem(first, " A", true, nullptr);
    addMenuItem(second, " B", true, nullptr);
    addMenuItem(second, " C", true, nullptr);
    EXPECT_EQ(first->next, second);

    setMenuItemCheck(2, 2, true);
    EXPECT_EQ(second->lastItem->text[0], char(30));
    EXPECT_STREQ(second->firstItem->text, " B");
    EXPECT_STREQ(first->firstItem->text, " A");
    setMenuItemCheck(2, 2, false);
    EXPECT_STREQ(second->lastItem->text, " C");

    for (auto [m, i] : {std::pair{3, 1}, {2, 3}, {0, 1}, {1, 0}}) setMenuItemCheck(m, i, true);
    EXPECT_STREQ(first->firstItem->text, " A");
    EXPECT_STREQ(second->firstItem->text, " B");
    EXPECT_STREQ(second->lastItem->text, " C");
}

struct PlaceCase {
    const char* what;
    int titleX1, titleX2;
    int barY;
    uint8_t placement;
    int w, h;
    int x, y;
};

TEST_F(MenuRecordsTest, PlacementTriesTheFourPlacesInTurnAndClampsWhenNoneFits)
{
    // The bar is a panel at (0, barY); titles are hit areas on rows 1 to 15 of it.
    const int maxX = gfx::getmaxx(), maxY = gfx::getmaxy();
    for (const PlaceCase& c : {
             PlaceCase{"below, left-aligned", 100, 160, 0, 1, 120, 80, 98, 16},
             PlaceCase{"below, right-aligned", 100, 160, 0, 0, 120, 80, 42, 16},
             // Too far right for left alignment; above does not fit at the top: right-aligned below.
             PlaceCase{"right edge", 560, 620, 0, 1, 150, 80, 472, 16},
             // A bar at the bottom: below does not fit; the next try, above and right-aligned, does.
             PlaceCase{"bar at the bottom", 100, 160, maxY - 16, 1, 120, 80, 42, maxY - 16 + 1 - 1 - 80},
             // Taller than the screen: no place fits; y is clamped to maxY - h - 2, negative, so 0.
             PlaceCase{"too tall", 100, 160, 0, 1, 120, maxY + 40, 98, 0},
             // Wider than the screen: x is clamped to 0 too.
             PlaceCase{"too wide", 100, 160, 0, 1, maxX + 10, 80, 0, 16},
         }) {
        Panel bar;
        bar.x1 = 0;
        bar.y1 = int16_t(c.barY);
        HitArea title;
        title.x1 = int16_t(c.titleX1);
        title.x2 = int16_t(c.titleX2);
        title.y1 = 1;
        title.y2 = 15;
        const MenuPlace place = placeMenu(&bar, &title, c.placement, c.w, c.h);
        EXPECT_EQ(place.x, c.x) << c.what;
        EXPECT_EQ(place.y, c.y) << c.what;
    }
}

void openUnknownTitle()
{
    std::atexit([] { std::fprintf(stderr, "[%s]", fatalMessage); });
    pushImage({0, 0, 100, 16});
    HitArea* stray = addHitArea(panelStack, {1, 1, 40, 15}, true, openMenu, true);
    openMenu(panelStack, stray);
}

TEST_F(MenuRecordsTest, TitleWithoutItsRecordEndsTheProgram)
{
    EXPECT_EXIT(openUnknownTitle(), ::testing::ExitedWithCode(1), "\\[Error\\.\\.\\.Option Menu Event not found\\.\\]");
}

} // namespace
} // namespace toolkit::testing
