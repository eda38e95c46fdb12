// Dragging panels with the right button and resizing them by grips, with mouse reports arriving
// one per input poll as a moving hand gives them.
#include "../InputFixture.h"
#include "PanelFixture.h"

#include "toolkit/panels/Dragging.h"
#include "toolkit/panels/HitAreas.h"

#include <deque>

namespace toolkit::testing {
namespace {

using pc::HostEvent;

// Hands the queued events out one per poll, so each input poll sees a single report as a moving
// hand would give it; drawing, idling and sound do nothing here.
class PacedHost final : public pc::Host {
public:
    std::deque<HostEvent> events;
    void pollEvents(std::vector<HostEvent>& out) override
    {
        // An empty queue appends nothing, so a poll then brings no new report.
        if (events.empty()) return;
        out.push_back(events.front());
        events.pop_front();
    }
    bool scripted() const override { return true; }
    void idle(int) override {}
    void present(const pc::VideoMemory&, const pc::Palette&) override {}
    void tone(unsigned) override {}
};

class DraggingTest : public ::test::FreshProgramTest {
protected:
    // Resets the program for EGA, installs the paced host and paints the desktop pattern before
    // the cursor is shown, so what the cursor saves and later restores is that pattern.
    void SetUp() override
    {
        ::test::resetAllGlobals(pc::Adapter::ega);
        auto h = std::make_unique<PacedHost>();
        // The machine takes the unique_ptr; the test keeps a plain pointer only to queue events
        // into it.
        host = h.get();
        pc::machine().setHost(std::move(h));
        pc::machine().videoBios().setMode(pc::modes::ega640x350);
        pc::VideoMemory& video = pc::machine().video();
        uint8_t* planes[4] = {video.plane(0), video.plane(1), video.plane(2), video.plane(3)};
        attachScreen(planes, 4, video.width(), video.height());
        fillPlanarOps(rasterOps);
        outOfMemoryHandler = panelOutOfMemory;
        startInput();
        setPointerLimits({0, 0, 639, 349});
        // The same formula as desktop(), so uncovered pixels can be compared with it; at (120,
        // 120) it gives (15 + 30) & 3 = 1.
        for (int y = 0; y < 350; ++y)
            for (int x = 0; x < 640; ++x) video.setPixel(x, y, (x / 8 + y / 4) & 3);
        showCursor();
    }
    void TearDown() override { stopInput(); }

    // Only queues the events; they reach the program one per later poll, so a drag called after
    // play() sees them as they come.
    void play(std::initializer_list<HostEvent> list)
    {
        for (const auto& e : list) host->events.push_back(e);
    }
    // Lets the queued reports arrive until the pointer is at (x, y) with these buttons.
    void settle()
    {
        // Each readPointer() polls once and takes one event, so the loop runs until the queue is
        // empty.
        int16_t x, y;
        while (!host->events.empty()) readPointer(x, y);
    }

    Panel* openPanel(int x1, int y1, int x2, int y2, int colour);
    // The panel shows its rows of colours (looked at with the pointer out of the way).
    static bool rowsAt(Panel* p, int colour)
    {
        // The cursor is hidden while sampling so its sprite does not change the pixels; it is
        // shown again only if it was shown before.
        const uint8_t shown = inputState.cursorShown;
        hideCursor();
        bool all = true;
        for (int y = p->y1; y <= p->y2; y += 7)
            for (int x = p->x1; x <= p->x2; x += 5)
                all = all && pc::machine().video().pixel(x, y) == ((colour + y - p->y1) & 15);
        if (shown) showCursor();
        return all;
    }
    // The pixel the desktop pattern has there.
    static int desktop(int x, int y) { return (x / 8 + y / 4) & 3; }

    PacedHost* host = nullptr;
};

// The panel contents move with the panel: rows drawn from its top keep their colours.
void fillFromTop(Panel* p, int colour)
{
    // Each row's colour is its offset from the panel's top, wrapping at 16, so rowsAt() can tell
    // whether the contents moved with the panel.
    beginPanelDraw(p, {p->x1, p->y1, p->x2, p->y2});
    for (int y = p->y1; y <= p->y2; ++y) rasterOps.drawLine(p->x1, y, p->x2, y, (colour + y - p->y1) & 15);
    endPanelDraw();
}

Panel* DraggingTest::openPanel(int x1, int y1, int x2, int y2, int colour)
{
    // pushImage() puts the new panel at the head of panelStack.
    pushImage({x1, y1, x2, y2});
    fillFromTop(panelStack, colour);
    return panelStack;
}

TEST_F(DraggingTest, TheRightButtonDragsAPanelWithinItsBounds)
{
    Panel* p = openPanel(100, 100, 300, 200, 4);
    // settle() lets the press land before dragPanel() runs; the moves queued next arrive while it
    // is dragging.
    play({HostEvent::move(150, 150), HostEvent::mouseButtons(2)});
    settle();
    play({HostEvent::move(170, 170), HostEvent::move(200, 210), HostEvent::mouseButtons(0)});
    EXPECT_EQ(dragPanel(inputState.x, inputState.y), p);
    // The pointer went from (150, 150) to (200, 210), a travel of (50, 60), so (100, 100, 300,
    // 200) becomes (150, 160, 350, 260).
    EXPECT_EQ(p->x1, 150);
    EXPECT_EQ(p->y1, 160);
    EXPECT_EQ(p->x2, 350);
    EXPECT_EQ(p->y2, 260);
    EXPECT_TRUE(rowsAt(p, 4));
    EXPECT_EQ(pc::machine().video().pixel(120, 120), desktop(120, 120)) << "the old place is uncovered";
    EXPECT_EQ(inputState.cursorShown, 1);
    EXPECT_EQ(inputState.x, 200);
    EXPECT_EQ(inputState.y, 210);

    // Dragged beyond the bounds, the outline stops at them, and the pointer with it.
    p->dragMinX = 20;
    p->dragMaxY = 300;
    // The travel of (-190, 130) is clamped to (-130, 40) by dragMinX 20 and dragMaxY 300, and the
    // pointer ends at (200 - 130, 210 + 40) = (70, 250).
    play({HostEvent::mouseButtons(2), HostEvent::move(600, 340), HostEvent::move(10, 340), HostEvent::mouseButtons(0)});
    dragPanel(inputState.x, inputState.y);
    EXPECT_EQ(p->x1, 20);
    EXPECT_EQ(p->y1, 200);
    EXPECT_EQ(p->y2, 300);
    EXPECT_TRUE(rowsAt(p, 4));
    EXPECT_EQ(inputState.x, 70);
    EXPECT_EQ(inputState.y, 250);

    // Nothing under the point: nothing happens.
    EXPECT_EQ(dragPanel(600, 20), nullptr);
}

uint16_t movedTo[4];
int movedCalls = 0;
// Records the rectangle it is given and returns 0.
uint16_t noteMove(Panel*, HitArea* r)
{
    movedTo[0] = uint16_t(r->x1), movedTo[1] = uint16_t(r->y1), movedTo[2] = uint16_t(r->x2), movedTo[3] = uint16_t(r->y2);
    ++movedCalls;
    return 0;
}

TEST_F(DraggingTest, FixedPanelsStayAndMoveRoutinesDecide)
{
    Panel* p = openPanel(100, 100, 300, 200, 3);
    p->movable = 0;
    // settle() consumes all of these events without any drag call, so they only move the pointer
    // to (180, 150).
    play({HostEvent::move(150, 150), HostEvent::mouseButtons(2), HostEvent::move(180, 150), HostEvent::mouseButtons(0)});
    settle();
    play({HostEvent::mouseButtons(2), HostEvent::move(180, 150), HostEvent::mouseButtons(0)});
    dragPanel(150, 150);
    EXPECT_EQ(p->x1, 100);
    EXPECT_TRUE(rowsAt(p, 3)) << "the outline is gone again";

    // A travel of (20, 20) from (180, 150) hands (120, 120, 320, 220) to the routine, while the
    // panel stays where it was.
    p->onMoved = noteMove;
    play({HostEvent::mouseButtons(2), HostEvent::move(200, 170), HostEvent::mouseButtons(0)});
    dragPanel(180, 150);
    EXPECT_EQ(movedCalls, 1);
    EXPECT_EQ((std::vector<uint16_t>(movedTo, movedTo + 4)), (std::vector<uint16_t>{120, 120, 320, 220}));
    EXPECT_EQ(p->x1, 100) << "the routine decides; the panel stays";
    EXPECT_TRUE(rowsAt(p, 3));
}

int resizeCalls = 0;
// Refills with colour 9, so a pixel check can tell that the resize redrew the panel.
uint16_t redraw(Panel* p, HitArea* area)
{
    ++resizeCalls;
    EXPECT_EQ(area, nullptr);
    fillFromTop(p, 9);
    return 0;
}

TEST_F(DraggingTest, GripsResizeByTheirCornerWithinLimitsAndBounds)
{
    struct Case {
        const char* name;
        int grip[4];  // relative to the panel at (200, 100, 360, 220): width 160, height 120
        int dx, dy;   // pointer travel
        int want[4];
    };
    // Limits are 60..250 wide and 60..200 high and the bounds are x >= 130, y >= 40. For example,
    // bottom-right past the maximum gives x2 = 200 + 250 = 450 and y2 = 100 + 200 = 300, and
    // top-left past the minimum gives x1 = 360 - 60 = 300 and y1 = 220 - 60 = 160.
    const Case cases[] = {
        {"bottom-right", {150, 110, 160, 120}, 40, 30, {200, 100, 400, 250}},
        {"top-left", {0, 0, 10, 10}, -30, 20, {170, 120, 360, 220}},
        {"top-right", {150, 0, 160, 10}, -20, -10, {200, 90, 340, 220}},
        {"bottom-left", {0, 110, 10, 120}, 10, 10, {210, 100, 360, 230}},
        {"bottom-right past the maximum", {150, 110, 160, 120}, 300, 200, {200, 100, 450, 300}},
        {"top-left past the minimum", {0, 0, 10, 10}, 150, 100, {300, 160, 360, 220}},
        {"top-left past the bounds", {0, 0, 10, 10}, -190, -90, {130, 40, 360, 220}},
        {"a grip in no corner", {60, 0, 100, 10}, 40, 30, {200, 100, 360, 220}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel* cover = openPanel(380, 80, 500, 200, 5);  // overlapped by some new rectangles
        Panel* p = openPanel(200, 100, 360, 220, 2);
        raisePanel(cover, p);
        p->dragMinX = 130, p->dragMinY = 40;
        makeResizable(p, {c.grip[0], c.grip[1], c.grip[2], c.grip[3]}, redraw);
        setSizeLimits(p, 60, 60, 250, 200);
        resizeCalls = 0;
        // The offset of 2 puts the pointer inside the grip and away from its edge.
        const int gx = p->x1 + c.grip[0] + 2, gy = p->y1 + c.grip[1] + 2;
        play({HostEvent::move(gx, gy), HostEvent::mouseButtons(1)});
        settle();
        HitArea* grip = hitAreaAt(p, inputState.x, inputState.y);
        ASSERT_NE(grip, nullptr);
        play({HostEvent::move(gx + c.dx / 2, gy + c.dy / 2), HostEvent::move(gx + c.dx, gy + c.dy),
              HostEvent::mouseButtons(0)});
        // Calls the grip's handler directly with the queued moves still pending, so the handler
        // reads them while it resizes.
        grip->handler(p, grip);
        settle();
        EXPECT_EQ((std::vector<int>{p->x1, p->y1, p->x2, p->y2}), (std::vector<int>(c.want, c.want + 4)));
        // A case whose wanted rectangle equals the start, such as the grip in no corner, must not
        // call the resize routine.
        const bool resized = c.want[0] != 200 || c.want[1] != 100 || c.want[2] != 360 || c.want[3] != 220;
        EXPECT_EQ(resizeCalls, resized ? 1 : 0);
        // The panel was drawn anew where it shows; the cover keeps its look; closing both gives
        // back the desktop, so the backgrounds were right.
        EXPECT_EQ(pc::machine().video().pixel(p->x1 + 1, p->y1 + 1), resized ? (9 + 1) & 15 : (2 + 1) & 15);
        // (390, 90) is row 10 of the cover, so it shows (5 + 10) & 15 = 15.
        EXPECT_EQ(pc::machine().video().pixel(390, 90), (5 + 10) & 15);
        // The cursor is hidden so its sprite does not take part in the full-screen desktop
        // comparison, which samples every third pixel.
        hideCursor();
        closePanel(p);
        closePanel(cover);
        for (int y = 0; y < 350; y += 3)
            for (int x = 0; x < 640; x += 3) ASSERT_EQ(pc::machine().video().pixel(x, y), desktop(x, y)) << x << "," << y;
        // Shown again for the next case, which starts from the same state as SetUp left it.
        showCursor();
    }
}

} // namespace
} // namespace toolkit::testing
