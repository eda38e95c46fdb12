/*
 * Draws a modal box reporting that memory for a screen image could not be had, then ends the
 * program. The box is filled white with a black border and a two-pixel shadow. It shows the title
 * in a large font, fixed message lines, the store status numbers and an EXIT box. The pointer is
 * placed on EXIT and shown, pending keys are dropped, and the code waits for a key or button.
 * Pending keys are dropped again, and fatalExit is called with the title.
 */
#include "toolkit/memory/MemoryAbort.h"

#include "platform/graphics/Graphics.h"
#include "platform/pc/BiosKeyboard.h"
#include "toolkit/Cursor.h"
#include "toolkit/CursorGuards.h"
#include "toolkit/FatalExit.h"
#include "toolkit/Fonts.h"
#include "toolkit/Globals.h"
#include "toolkit/Input.h"
#include "toolkit/KeyRing.h"
#include "toolkit/Text.h"
#include "toolkit/Waits.h"
#include "toolkit/memory/MemoryGlobals.h"

namespace toolkit {

namespace {

void discardWaitingKeys()
{
    // Empties the BIOS keyboard buffer first, then the toolkit's own key queue until readKey
    // reports nothing.
    while (pc::bioskey(1) != 0)
        pc::bioskey(0);
    while (readKey() != 0) {
    }
}

} // namespace

void showMemoryAbort(const char* title)
{
    hideCursor();
    gfx::setfillstyle(gfx::solidFill, 15);
    gfx::bar(50, 121, 588, 257);
    gfx::setcolor(0);
    gfx::rectangle(50, 120, 588, 258);
    // These four lines draw a two-pixel shadow below and to the right of the 50–588 by 120–258
    // border.
    gfx::line(51, 259, 590, 259);
    gfx::line(52, 260, 590, 260);
    gfx::line(589, 121, 589, 260);
    gfx::line(590, 122, 590, 260);

    gfx::settextjustify(gfx::centreText, gfx::topText);
    currentFont = largeFont();
    gfx::setcolor(12);
    // The title is drawn twice, one pixel apart in colours 12 and 4, for a shaded look.
    drawText(319, 124, title);
    gfx::setcolor(4);
    drawText(320, 125, title);

    currentFont = normalFont();
    // The message lines are spaced by the normal font's height. The last two lines sit 5 pixels
    // lower to leave a gap.
    const int h = lineHeight();
    gfx::setcolor(0);
    drawText(320, 170, "Because of the graphical nature of this Program");
    drawText(320, 170 + h, "this program was unable to allocate the required");
    drawText(320, 170 + 2 * h, "memory for processing a screen image.");
    drawText(320, 175 + 3 * h, "Program Aborting......");
    // Both status numbers are 16-bit; they are widened to long to match %ld.
    drawTextf(320, 175 + 4 * h, "VDSKStatus[%ld],EMSStatus[%ld]", long(vmStatus), long(emsStatus));

    gfx::rectangle(540, 240, 578, 253);
    drawText(559, 242, "EXIT");

    gfx::settextjustify(gfx::leftText, gfx::topText);
    // Puts the pointer inside the EXIT rectangle (540–578, 240–253).
    setPointerPosition(550, 250);
    {
        const ShownPointer shown;
        // Keys typed before the box appeared are dropped so that they do not dismiss it at once.
        // The second call drops whatever the dismissing press left behind.
        discardWaitingKeys();
        waitForKeyOrButton();
        discardWaitingKeys();
    }
    // This is reached only after the guard's scope has closed.
    fatalExit(title);
}

} // namespace toolkit
