// Shows what the toolkit's graphics layer draws: a half-tone desktop, the four fonts and the ten
// icons, on whatever screen CARVIX_ADAPTER fits, with the toolkit's own pointer, which the mouse
// or the cursor keys move. Runs until Ctrl-Break (or the end of an input script) and leaves
// through the toolkit's exit routine with "BYE...".
#include "platform/graphics/Graphics.h"
#include "platform/host/HostSetup.h"
#include "platform/pc/EventPump.h"
#include "platform/pc/Machine.h"
#include "toolkit/BreakHandling.h"
#include "toolkit/Cursor.h"
#include "toolkit/FatalExit.h"
#include "toolkit/Fonts.h"
#include "toolkit/Globals.h"
#include "toolkit/GraphicsStart.h"
#include "toolkit/Icon.h"
#include "toolkit/Icons.h"
#include "toolkit/Input.h"
#include "toolkit/StartInput.h"
#include "toolkit/Text.h"
#include "toolkit/XorFrame.h"

using namespace toolkit;

namespace {

void drawDesktop()
{
    static const char halfTone[8] = {char(0xAA), 0x55, char(0xAA), 0x55, char(0xAA), 0x55, char(0xAA), 0x55};
    gfx::setfillpattern(halfTone, 1);
    gfx::bar(0, 0, gfx::getmaxx(), gfx::getmaxy());
}

void panel(int x1, int y1, int x2, int y2)
{
    gfx::setfillstyle(gfx::solidFill, 7);
    gfx::bar(x1, y1, x2, y2);
    gfx::setcolor(0);
    gfx::rectangle(x1, y1, x2, y2);
}

// Writes the name, then three rows of 33 consecutive character codes 70 pixels to its right: row 0
// holds 28 to 60, row 1 61 to 93, row 2 94 to 126. It leaves `font` as the current font.
void fontSample(int x, int y, const uint8_t* font, const char* name)
{
    currentFont = font;
    drawText(x, y, name);
    char line[40];
    for (int row = 0; row < 3; ++row) {
        int n = 0;
        for (int c = 28 + row * 33; c < 28 + (row + 1) * 33 && c <= 126; ++c) line[n++] = char(c);
        line[n] = '\0';
        drawText(x + 70, y + row * lineHeight(), line);
    }
}

} // namespace

int main(int argc, char** argv)
{
    host::startHost();
    commandLine = {argc, argv};
    startGraphics();

    // Keeps the font that graphics start-up chose, so the button label below can go back to it
    // after the samples change currentFont.
    const uint8_t* screenFont = currentFont;
    drawDesktop();
    // The panel's height is summed from the sample rows: 3*15 + 3*10*3 + 3*25 + 10 = 220, so it
    // spans y 8 to 228.
    panel(8, 8, 631, 8 + 3 * 15 + 3 * 10 * 3 + 3 * 25 + 10);
    gfx::setcolor(0);
    int y = 12;
    fontSample(12, y, smallFont(), "small");
    y += 3 * 10 + 2;
    fontSample(12, y, normalFont(), "normal");
    y += 3 * 15 + 2;
    fontSample(12, y, cgaFont(), "cga");
    y += 3 * 10 + 2;
    currentFont = largeFont();
    // The literal is split so that the hex escape ends before the following "b", which would
    // otherwise be read as one more hex digit.
    drawText(12, y, "Large \xC1" "bort title");
    y += 3 * 25 / 2 + 10;

    const int iconTop = y + 20;
    panel(8, iconTop - 6, 631, iconTop + 40);
    int x = 16;
    for (const uint8_t* icon : {okIcon, cancelIcon, blankIcon}) {
        drawIcon(x, iconTop, icon, 0);
        x += iconSize(icon).width + 8;
    }
    drawIcon(x, iconTop, buttonLeftIcon, 0);
    // A bar 46 pixels wide: the left cap at x, forty middle pieces at x+3 to x+42, and the right
    // cap at x+43.
    for (int i = 0; i < 40; ++i) drawIcon(x + 3 + i, iconTop, buttonMiddleIcon, 0);
    drawIcon(x + 43, iconTop, buttonRightIcon, 0);
    currentFont = screenFont;
    gfx::setcolor(0);
    drawText(x + 6, iconTop + 1, "Bar");
    x += 60;
    for (const uint8_t* icon : {scrollDownIcon, scrollUpIcon, increaseIcon, decreaseIcon}) {
        drawIcon(x, iconTop, icon, 1);
        x += iconSize(icon).width + 8;
    }
    // The full frame and the corners-only frame sit side by side, 50 pixels apart.
    xorFrame({x, iconTop, x + 40, iconTop + 30}, 15);
    xorCorners({x + 50, iconTop, x + 90, iconTop + 30}, 15);

    startInput();
    setPointerLimits(wholeScreen());
    inputState.breakAction = endWithBye;
    showCursor();
    // Never returns. readPointer moves the pointer, and pollBreak runs endWithBye on Ctrl-Break,
    // the only way out.
    for (;;) {
        int16_t x, y;
        readPointer(x, y);
        pollBreak();
    }
}
