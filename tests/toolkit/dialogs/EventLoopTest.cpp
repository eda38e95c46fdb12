// One pass of the main loop at a time: which handler runs for the pointer and the keys, the beep
// for a key bound to a hidden panel, raising a covered panel, dragging with the right button; and
// the press feedback of dialogs.
#include "../InputFixture.h"
#include "toolkit/KeyCode.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/loop/EventLoop.h"
#include "toolkit/memory/MemoryGlobals.h"
#include "toolkit/panels/HitAreas.h"
#include "toolkit/panels/ImagePaging.h"
#include "toolkit/panels/KeyBindings.h"
#include "toolkit/panels/PanelStack.h"

#include "platform/pc/FreeHeap.h"

#include <functional>

namespace toolkit::test {
namespace {

std::vector<std::pair<Panel*, void*>> calls;
uint16_t record(Panel* panel, HitArea* area)
{
    calls.emplace_back(panel, area);
    return 0;
}
uint16_t recordKey(Panel* panel, void* data)
{
    calls.emplace_back(panel, data);
    return 0;
}

class EventLoopTest : public InputTest {
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        outOfMemoryHandler = panelOutOfMemory;
        calls.clear();
        start({"/NOMOUSE"});
        host->tones.clear();
    }
    void pointerAt(int x, int y)
    {
        inputState.x = int16_t(x);
        inputState.y = int16_t(y);
    }
};

TEST_F(EventLoopTest, AreasRunOnTheLeftButtonOrOnEveryPassWhenTheyTakeAnyButtons)
{
    pushImage({100, 100, 300, 200});
    Panel* panel = panelStack;
    HitArea* leftOnly = addHitArea(panel, {10, 10, 50, 50}, true, record, false);
    HitArea* hover = addHitArea(panel, {60, 10, 100, 50}, true, record, true);

    pointerAt(120, 120);
    dispatchEvent();
    EXPECT_TRUE(calls.empty());
    inputState.buttons = mouseButton::left;
    dispatchEvent();
    inputState.buttons = mouseButton::left | mouseButton::right;
    dispatchEvent();  // both buttons: neither the left alone nor the right alone
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::pair<Panel*, void*>{panel, leftOnly}));

    calls.clear();
    inputState.buttons = 0;
    pointerAt(170, 120);
    for (int pass = 0; pass < 3; ++pass) dispatchEvent();
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls.back().second, hover);

    // The frame line of the panel is not the panel: nothing runs there.
    calls.clear();
    inputState.buttons = mouseButton::left;
    pointerAt(100, 120);
    dispatchEvent();
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventLoopTest, KeyBoundToAHiddenPanelBeepsAndOneBoundToAShownPanelRuns)
{
    constexpr uint8_t f2 = 0x3C;
    pushImage({100, 100, 300, 200});
    Panel* panel = panelStack;
    int data = 7;
    addKeyBinding(panel, &data, f2, false, recordKey);

    pointerAt(400, 300);  // over no panel: a bound key works anywhere
    stroke(f2);
    dispatchEvent();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::pair<Panel*, void*>{panel, &data}));
    EXPECT_TRUE(host->tones.empty());

    hidePanel(panel);
    stroke(f2);
    dispatchEvent();
    EXPECT_EQ(calls.size(), 1u);
    ASSERT_FALSE(host->tones.empty());
    EXPECT_EQ(host->tones.front(), 500u);
    EXPECT_FALSE(keyWaiting());
}

TEST_F(EventLoopTest, OrdinaryKeystrokesGoToTheBindingOfCodeZeroOrAreThrownAway)
{
    stroke(0x1E);  // "a"
    dispatchEvent();
    EXPECT_EQ(pc::bioskey(1), 0);  // nothing bound: thrown away

    addKeyBinding(nullptr, nullptr, 0, false, recordKey);
    pushImage({100, 100, 300, 200});
    HitArea* area = addHitArea(panelStack, {0, 0, 200, 100}, true, nullptr, false);
    pointerAt(150, 150);
    stroke(0x1E);
    dispatchEvent();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::pair<Panel*, void*>{panelStack, area}));
    EXPECT_NE(pc::bioskey(1), 0);  // the keystroke stays for the handler to read
}

std::function<void()> duringHandler;
uint16_t runDuring(Panel*, HitArea*)
{
    duringHandler();
    return 0;
}

// A key of the main loop's own (Ctrl+Z) is taken only while the main loop waits; inside a
// handler (a menu, a dialog, a command) it reaches the BIOS as it would without the binding.
TEST_F(EventLoopTest, MainLoopKeysAreTakenOnlyWhileTheMainLoopWaits)
{
    constexpr uint8_t ctrl = 0x1D, z = 0x2C;
    auto ctrlZ = [this] { keys({ctrl, z, uint8_t(z | 0x80), uint8_t(ctrl | 0x80)}); };
    addMainLoopKeyBinding(keyCode(z, shiftmask::ctrl), recordKey);

    ctrlZ();  // before the main loop waits
    EXPECT_FALSE(keyWaiting());
    const std::vector<uint16_t> before = biosBuffer();
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0] & 0xFF, 0x1A);

    inputState.mainLoopWaiting = 1;  // as runEventLoop sets it
    ctrlZ();
    dispatchEvent();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::pair<Panel*, void*>{nullptr, nullptr}));

    pushImage({100, 100, 300, 200});
    addHitArea(panelStack, {0, 0, 200, 100}, true, runDuring, false);
    std::vector<uint16_t> biosDuring;
    bool ringDuring = true;
    duringHandler = [&] {
        ctrlZ();
        ringDuring = keyWaiting();
        biosDuring = biosBuffer();
    };
    pointerAt(150, 150);
    inputState.buttons = mouseButton::left;
    dispatchEvent();
    EXPECT_FALSE(ringDuring);
    ASSERT_EQ(biosDuring.size(), 1u);
    EXPECT_EQ(biosDuring[0] & 0xFF, 0x1A);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(inputState.mainLoopWaiting, 1) << "waiting again after the handler";
}

TEST_F(EventLoopTest, ClickToRaiseBringsACoveredPanelToTheTop)
{
    pushImage({100, 100, 300, 200});
    Panel* lower = panelStack;
    pushImage({250, 150, 400, 250});
    Panel* upper = panelStack;
    pointerAt(150, 120);
    inputState.buttons = mouseButton::left;
    dispatchEvent();
    EXPECT_EQ(panelStack, upper);  // off by default
    inputState.clickToRaise = 1;
    dispatchEvent();
    EXPECT_EQ(panelStack, lower);
    EXPECT_EQ(lower->next, upper);
}

TEST_F(EventLoopTest, PressWhosePointerLeftTheButtonBeforeTheFirstCheckCounts)
{
    pushImage({100, 100, 300, 200});
    Panel* dialog = panelStack;
    HitArea* button = addHitArea(dialog, {10, 10, 50, 30}, true, nullptr, false);
    // The pointer is already off the button and the button up: accepted, nothing left behind.
    pointerAt(200, 180);
    EXPECT_EQ(trackPress(dialog, button), 1);
    EXPECT_EQ(panelStack, dialog);
}

} // namespace
} // namespace toolkit::test
