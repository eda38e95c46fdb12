// The board items on the screen: every kind placed through the model, drawn layer by layer into
// the current view, erased, highlighted and picked with the mouse.
#include "ViewFixture.h"

#include "board/ComplexItem.h"
#include "board/ConicItem.h"
#include "board/PinItem.h"
#include "board/TextItem.h"
#include "board/TraceItem.h"
#include "board/VectorItem.h"
#include "editor/commands/RetypeText.h"
#include "views/ItemPicking.h"
#include "views/ItemRenderer.h"
#include "views/Redraw.h"
#include "views/ViewTransforms.h"

using board::BoardItem;
using board::ComplexItem;
using board::ConicItem;
using board::PinItem;
using board::PinSize;
using board::TextItem;
using board::TraceItem;
using board::VectorItem;
using board::boardList;
using board::layerColour;
using board::visibleLayers;
using editor::retypeText;
using views::ItemRenderer;
using views::PanelPixel;
using views::ViewWindow;
using views::boardToScreen;
using views::createView;
using views::currentRenderer;
using views::currentView;
using views::drawViewFrame;
using views::pickAt;
namespace pointButtons = views::pointButtons;
using views::promptPanel;
using views::redrawView;
using views::showPrompt;

namespace viewtest {
namespace {

class ItemFigures : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        // Zoomed to 1000 by 1000 units at (5500, 5500): bands of width 12 are swept.
        view = openFirstView();
        view->originX = 5500, view->originY = 5500, view->extentX = 1000, view->extentY = 1000;
        drawViewFrame(*view);
    }

    template <class Item, class... Args>
    Item* place(int layer, Args... args)
    {
        auto item = std::make_unique<Item>(args...);
        item->setLayer(static_cast<int16_t>(layer));
        return static_cast<Item*>(boardList.add(std::move(item)));
    }

    // The screen without the pointer and the prompt line.
    std::vector<uint8_t> quietScreen()
    {
        showPrompt("");
        toolkit::hideCursor();
        return screen();
    }

    // The screen pixel of a board point in the view.
    std::pair<int, int> at(int16_t x, int16_t y)
    {
        const PanelPixel p = boardToScreen(*view, x, y);
        return {view->panel->x1 + p.x, view->panel->y1 + p.y};
    }
    int pxAt(int16_t x, int16_t y)
    {
        const auto [sx, sy] = at(x, y);
        return px(sx, sy);
    }

    void clickAt(int16_t x, int16_t y, uint16_t buttons)
    {
        const auto [sx, sy] = at(x, y);
        click(sx, sy, buttons);
    }

    ViewWindow* view = nullptr;
};

TEST_F(ItemFigures, LayersArePaintedFromSevenDownSoThatLayerZeroIsOnTop)
{
    place<TraceItem>(0, int16_t(5600), int16_t(6000), int16_t(6400), int16_t(6000));
    place<VectorItem>(7, int16_t(6000), int16_t(5600), int16_t(6000), int16_t(6400));
    auto* group = place<ComplexItem>(5, int16_t(0), int16_t(0));
    auto* member = static_cast<PinItem*>(group->addMember(std::make_unique<PinItem>(6200, 6200, PinSize{60, 60, 30})));
    member->setLayer(1);
    place<VectorItem>(2, int16_t(5600), int16_t(5700), int16_t(6400), int16_t(5700));
    visibleLayers = 0xFFFF & ~(1u << 2);  // layer 2 hidden

    currentRenderer().drawAll(boardList);
    EXPECT_EQ(visibleLayers, 0xFFFF & ~(1u << 2));
    EXPECT_EQ(pxAt(6000, 6000), layerColour[0]);  // the trace over the vector
    EXPECT_EQ(pxAt(6000, 6300), layerColour[7]);
    EXPECT_EQ(pxAt(6200 + 25, 6200), layerColour[1]);  // the member pin, in its own layer's colour
    EXPECT_EQ(pxAt(6200, 6200), 1);                     // its hole
    EXPECT_EQ(pxAt(5800, 5700), 1);                     // the hidden layer's vector
}

TEST_F(ItemFigures, ARendererDrawsIntoItsOwnViewWithItsOwnLayers)
{
    place<TraceItem>(2, int16_t(5600), int16_t(6000), int16_t(6400), int16_t(6000));
    place<VectorItem>(4, int16_t(6000), int16_t(5600), int16_t(6000), int16_t(6400));
    const toolkit::Panel& panel = *view->panel;

    // The layers are the renderer's, not the visible ones: layer 2 left out, all layers visible.
    ItemRenderer(view, 0xFFFF & ~(1u << 2)).drawAll(boardList);
    EXPECT_EQ(count(layerColour[2], panel.x1, panel.y1, panel.x2, panel.y2), 0);
    EXPECT_EQ(pxAt(6000, 5800), layerColour[4]);
    // Without a view nothing is drawn.
    drawViewFrame(*view);
    ItemRenderer(nullptr, 0xFFFF).drawAll(boardList);
    EXPECT_EQ(count(layerColour[4], panel.x1, panel.y1, panel.x2, panel.y2), 0);

    // A second view over the first, not current, at the start scale: its redraw lands in it.
    ViewWindow* other = createView();
    ASSERT_NE(other, view);
    redrawView(*other);
    EXPECT_EQ(currentView, view);
    const PanelPixel mid = boardToScreen(*other, 6200, 6000);
    EXPECT_EQ(px(other->panel->x1 + mid.x, other->panel->y1 + mid.y), layerColour[2]);
    EXPECT_NE(pxAt(6200, 6000), layerColour[2]) << "nothing drawn at the current view's scale";
}

TEST_F(ItemFigures, HighlightingTwiceRestoresEveryPixelOfEveryKind)
{
    // Each figure runs out of the view on some side, so that parts of it are clipped away.
    auto* vector = place<VectorItem>(4, int16_t(5000), int16_t(5600), int16_t(6000), int16_t(6300));
    auto* trace = place<TraceItem>(0, int16_t(6300), int16_t(5400), int16_t(6700), int16_t(5900));
    trace->setWidth(40);
    auto* text = place<TextItem>(6, int16_t(5550), int16_t(6380), "CARVIX", int16_t(120));
    auto* conic = place<ConicItem>(3, int16_t(6000), int16_t(6000), int16_t(100));
    auto* group = place<ComplexItem>(3, int16_t(0), int16_t(0));
    group->addMember(std::make_unique<VectorItem>(5700, 5800, 6400, 5800));
    group->addMember(std::make_unique<TraceItem>(5800, 6100, 5800, 6600));
    currentRenderer().drawAll(boardList);
    const std::vector<uint8_t> drawn = quietScreen();
    ASSERT_GT(count(layerColour[4], view->panel->x1, view->panel->y1, view->panel->x2, view->panel->y2), 50);

    for (BoardItem* item : std::initializer_list<BoardItem*>{vector, trace, text, conic, group}) {
        currentRenderer().highlight(*item);
        if (item == conic)
            EXPECT_EQ(quietScreen(), drawn) << "a conic shows nothing";
        else
            EXPECT_NE(quietScreen(), drawn) << int(item->kind());
        currentRenderer().unhighlight(*item);
        EXPECT_EQ(quietScreen(), drawn) << int(item->kind());
    }
}

TEST_F(ItemFigures, PinsPaintOverAndComeBackInTheirOwnColour)
{
    auto* pin = place<PinItem>(1, int16_t(6000), int16_t(6000), PinSize{200, 200, 80});
    currentRenderer().drawAll(boardList);
    EXPECT_EQ(pxAt(6080, 6000), layerColour[1]);
    EXPECT_EQ(pxAt(6000, 6000), 1);
    const std::vector<uint8_t> drawn = quietScreen();

    currentRenderer().highlight(*pin);
    EXPECT_EQ(pxAt(6080, 6000), 15);
    EXPECT_EQ(pxAt(6000, 6000), 1);
    currentRenderer().unhighlight(*pin);
    EXPECT_EQ(quietScreen(), drawn);

    // Hidden, the pin is not drawn, yet un-highlighting paints it all the same, and erasing
    // clears it.
    drawViewFrame(*view);
    visibleLayers = 0xFFFF & ~(1u << 1);
    currentRenderer().draw(*pin);
    EXPECT_EQ(pxAt(6080, 6000), 1);
    currentRenderer().highlight(*pin);
    currentRenderer().unhighlight(*pin);
    EXPECT_EQ(pxAt(6080, 6000), layerColour[1]);
    currentRenderer().erase(*pin);
    EXPECT_EQ(count(layerColour[1], view->panel->x1, view->panel->y1, view->panel->x2, view->panel->y2), 0);

    // Inside diameter equal to the outside: a background disc.
    drawViewFrame(*view);
    visibleLayers = 0xFFFF;
    pin->inner = pin->outerX;
    currentRenderer().draw(*pin);
    EXPECT_EQ(count(layerColour[1], view->panel->x1, view->panel->y1, view->panel->x2, view->panel->y2), 0);
}

TEST_F(ItemFigures, EraseClearsTheWholeFigureOnAHiddenLayerToo)
{
    auto* trace = place<TraceItem>(2, int16_t(5600), int16_t(6000), int16_t(6400), int16_t(6100));
    trace->setWidth(60);
    auto* text = place<TextItem>(2, int16_t(5600), int16_t(5700), "PCB", int16_t(120));
    currentRenderer().drawAll(boardList);
    const toolkit::Panel& panel = *view->panel;
    EXPECT_GT(count(layerColour[2], panel.x1, panel.y1, panel.x2, panel.y2), 500);
    visibleLayers = 0;
    currentRenderer().erase(*trace);
    currentRenderer().erase(*text);
    EXPECT_EQ(count(layerColour[2], panel.x1, panel.y1, panel.x2, panel.y2), 0);
    EXPECT_EQ(gfx::getcolor(), 1);
}

TEST_F(ItemFigures, PickIsAcceptedWithTheLeftButtonAndDeclinedWithTheRight)
{
    auto* vector = place<VectorItem>(3, int16_t(5600), int16_t(6000), int16_t(6400), int16_t(6000));
    currentRenderer().drawAll(boardList);
    const std::vector<uint8_t> drawn = quietScreen();

    clickAt(6000, 6000, pointButtons::right);
    EXPECT_EQ(pickAt(currentRenderer(), boardList, 6000, 6000), nullptr);
    EXPECT_NE(promptPanel, nullptr);  // the prompt stays on its line
    EXPECT_EQ(quietScreen(), drawn);

    clickAt(6000, 6000, pointButtons::left);
    EXPECT_EQ(pickAt(currentRenderer(), boardList, 6000, 6000), vector);
    clickAt(6000, 6000, pointButtons::both);
    EXPECT_EQ(pickAt(currentRenderer(), boardList, 6000, 6000), vector);
    EXPECT_EQ(quietScreen(), drawn);

    // Off the segment's box, or on a hidden layer, nothing is asked and no input is read.
    EXPECT_EQ(pickAt(currentRenderer(), boardList, 6000, 6050), nullptr);
    visibleLayers = 0xFFFF & ~(1u << 3);
    EXPECT_EQ(pickAt(currentRenderer(), boardList, 6000, 6000), nullptr);
    EXPECT_TRUE(host->events.empty());
}

TEST_F(ItemFigures, DecliningAComplexOffersItsMembersAndConicsIgnoreHiddenLayers)
{
    auto* group = place<ComplexItem>(3, int16_t(0), int16_t(0));
    auto* first = group->addMember(std::make_unique<VectorItem>(5600, 6000, 6400, 6000));
    auto* second = group->addMember(std::make_unique<PinItem>(6000, 6000, PinSize{60, 60, 30}));
    currentRenderer().drawAll(boardList);

    // The complex (no prompt, buttons read anywhere), then the newer member, then the older one.
    click(5, 5, pointButtons::right);
    clickAt(6000, 6000, pointButtons::right);
    clickAt(6000, 6000, pointButtons::left);
    EXPECT_EQ(pickAt(currentRenderer(), boardList, 6000, 6000), first);
    EXPECT_TRUE(host->events.empty());

    click(5, 5, pointButtons::right);
    clickAt(6000, 6000, pointButtons::left);
    EXPECT_EQ(pickAt(currentRenderer(), boardList, 6000, 6000), second);

    click(5, 5, pointButtons::left);
    EXPECT_EQ(pickAt(currentRenderer(), boardList, 6000, 6000), group);

    while (boardList.head()) boardList.remove(boardList.head()->item.get(), true);
    auto* conic = place<ConicItem>(4, int16_t(6000), int16_t(6000), int16_t(100));
    visibleLayers = 0;
    click(5, 5, pointButtons::left);
    EXPECT_EQ(pickAt(currentRenderer(), boardList, 6090, 5950), conic);
    EXPECT_EQ(pickAt(currentRenderer(), boardList, 6200, 6000), nullptr);
}

TEST_F(ItemFigures, RetypedTextTakesTheKeysUpToEnterWithoutBackspaces)
{
    auto* text = place<TextItem>(3, int16_t(5600), int16_t(6000), "OLD", int16_t(120));
    // A, B, Backspace (dropped, not taken back), C, Enter.
    for (uint8_t code : {uint8_t(0x1E), uint8_t(0x30), uint8_t(0x0E), uint8_t(0x2E), uint8_t(0x1C)}) {
        host->events.push_back(pc::HostEvent::key(code));
        host->events.push_back(pc::HostEvent::key(uint8_t(code | 0x80)));
    }
    retypeText(*text);
    EXPECT_STREQ(text->text(), "abc");
    EXPECT_NE(promptPanel, nullptr);
    EXPECT_EQ(toolkit::inputState.emulation, 1);  // the pointer keys work again

    // Enter alone leaves the text as it was.
    host->events.push_back(pc::HostEvent::key(0x1C));
    host->events.push_back(pc::HostEvent::key(0x9C));
    retypeText(*text);
    EXPECT_STREQ(text->text(), "abc");

    // The 80th key ends the input, which keeps the first 79.
    for (int i = 0; i < 85; ++i) {
        host->events.push_back(pc::HostEvent::key(0x1E));
        host->events.push_back(pc::HostEvent::key(0x9E));
    }
    retypeText(*text);
    EXPECT_EQ(std::string(text->text()), std::string(79, 'a'));
}

TEST_F(ItemFigures, EveryLayerShowsOnTheTwoColourScreens)
{
    for (pc::Adapter adapter : {pc::Adapter::herc, pc::Adapter::cga}) {
        TearDown();
        startScreen(adapter);
        view = openFirstView();
        view->originX = 5500, view->originY = 5500, view->extentX = 1000, view->extentY = 1000;
        drawViewFrame(*view);
        const toolkit::Panel& panel = *view->panel;
        EXPECT_EQ(px(panel.x2, panel.y1 + 100), 1);  // the current view's frame
        EXPECT_EQ(px(panel.x1 + 100, panel.y1 + 100), 0);       // the board
        for (int layer = 0; layer < 8; ++layer) {
            const auto y = int16_t(6200 + 30 * layer);  // high enough for the 200 lines of the CGA screen
            place<VectorItem>(layer, int16_t(5600), y, int16_t(6400), y);
        }
        currentRenderer().drawAll(boardList);
        for (int layer = 0; layer < 8; ++layer)
            EXPECT_EQ(pxAt(6000, int16_t(6200 + 30 * layer)), 1) << pc::adapterName(adapter) << " layer " << layer;
        const std::vector<uint8_t> drawn = quietScreen();
        currentRenderer().highlight(*boardList.head()->item);
        EXPECT_NE(quietScreen(), drawn);
        currentRenderer().unhighlight(*boardList.head()->item);
        EXPECT_EQ(quietScreen(), drawn);
        while (boardList.head()) boardList.remove(boardList.head()->item.get(), true);
    }
}

} // namespace
} // namespace viewtest
