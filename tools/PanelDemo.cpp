// Shows the toolkit's panels: three overlapping panels on a half-tone desktop. The right button
// drags a panel's outline and moves the panel there; the left button brings a panel to the front
// and, on the grip in its bottom-right corner, resizes it. Runs until Ctrl-Break (or the end of
// an input script) and leaves through the toolkit's exit routine with "BYE...".
#include "platform/graphics/Graphics.h"
#include "platform/host/HostSetup.h"
#include "toolkit/BreakHandling.h"
#include "toolkit/Cursor.h"
#include "toolkit/Fonts.h"
#include "toolkit/Globals.h"
#include "toolkit/GraphicsStart.h"
#include "toolkit/Input.h"
#include "toolkit/StartInput.h"
#include "toolkit/Text.h"
#include "toolkit/memory/MemoryGlobals.h"
#include "toolkit/memory/VirtualMemory.h"
#include "toolkit/panels/Dragging.h"
#include "toolkit/panels/HitAreas.h"
#include "toolkit/panels/ImagePaging.h"
#include "toolkit/panels/PanelStack.h"

#include <cstring>

using namespace toolkit;

namespace {

constexpr int titleHeight = 14;
constexpr int gripSize = 10;

struct Look {
    const char* title;
    int body;
};
// Each panel's look, found by its stamp.
const Look looks[] = {{"Red", 12}, {"Green", 10}, {"Cyan", 11}};

void drawDesktop()
{
    static const char halfTone[8] = {char(0xAA), 0x55, char(0xAA), 0x55, char(0xAA), 0x55, char(0xAA), 0x55};
    gfx::setfillpattern(halfTone, 1);
    gfx::bar(0, 0, gfx::getmaxx(), gfx::getmaxy());
}

// The whole panel drawn anew: frame, title bar, body with stripes, and the grip.
uint16_t drawPanel(Panel* p, HitArea*)
{
    const Look& look = looks[p->stamp];
    const int x1 = p->x1, y1 = p->y1, x2 = p->x2, y2 = p->y2;
    beginPanelDraw(p, {x1, y1, x2, y2});
    gfx::setfillstyle(gfx::solidFill, look.body);
    gfx::bar(x1, y1, x2, y2);
    gfx::setfillstyle(gfx::solidFill, 1);
    gfx::bar(x1, y1, x2, y1 + titleHeight);
    for (int y = y1 + titleHeight + 8; y < y2 - gripSize - 4; y += 12) {
        gfx::setcolor(0);
        gfx::line(x1 + 6, y, x2 - 6, y);
    }
    gfx::setfillstyle(gfx::solidFill, 8);
    gfx::bar(x2 - gripSize, y2 - gripSize, x2, y2);
    gfx::setcolor(0);
    gfx::rectangle(x1, y1, x2, y2);
    gfx::setcolor(15);
    drawText(x1 + 4, y1 + 1, look.title);
    endPanelDraw();
    // The grip stays in the bottom-right corner whatever the size.
    for (HitArea* a = p->hitAreas; a; a = a->next)
        if (a->handler == resizeByGrip) {
            a->x1 = int16_t(p->width() - gripSize), a->y1 = int16_t(p->height() - gripSize);
            a->x2 = int16_t(p->width()), a->y2 = int16_t(p->height());
        }
    return 0;
}

void openPanel(int x1, int y1, int x2, int y2, uint16_t look)
{
    pushImage({x1, y1, x2, y2});
    Panel* p = panelStack;
    p->stamp = look;
    makeResizable(p, {p->width() - gripSize, p->height() - gripSize, p->width(), p->height()}, drawPanel);
    setSizeLimits(p, 80, 60, 400, 300);
    drawPanel(p, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    host::startHost();
    commandLine = {argc, argv};
    startGraphics();
    startInput();
    outOfMemoryHandler = panelOutOfMemory;
    vmErrorHandler = vmErrorAbort;
    currentFont = normalFont();

    drawDesktop();
    openPanel(60, 60, 300, 240, 0);
    openPanel(200, 140, 460, 330, 1);
    openPanel(360, 80, 560, 260, 2);

    setPointerLimits(wholeScreen());
    inputState.breakAction = endWithBye;
    showCursor();
    uint16_t before = 0;
    for (;;) {
        int16_t x, y;
        const uint16_t buttons = readPointer(x, y);
        pollBreak();
        const bool pressed = buttons != 0 && before == 0;
        before = buttons;
        if (!pressed) continue;
        if (buttons & mouseButton::right) {
            dragPanel(x, y);
        } else if (Panel* p = panelAt(x, y)) {
            if (p != panelStack) raisePanel(p, panelStack);
            if (HitArea* a = hitAreaAt(p, x, y); a && a->handler) a->handler(p, a);
        }
        before = readPointer(x, y);
    }
}
