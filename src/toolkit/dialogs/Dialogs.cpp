/*
 * Runs modal dialogs on top of the panel stack. openDialog fits a rectangle on the screen, pushes
 * what lies under it as a new panel and draws the frame. pollDialog, or waitDialog in a loop, then
 * reads the pointer until the left button settles on one of the dialog's hit areas; a right-button
 * drag meanwhile moves panels. trackPress makes the pressed look by saving the area as a temporary
 * panel and shifting its pixels, and it restores them when the pointer leaves. errorBox chains
 * these steps and frees the pointer again after closing.
 */
#include "toolkit/dialogs/Dialogs.h"

#include "platform/graphics/Graphics.h"
#include "toolkit/BreakHandling.h"
#include "toolkit/ColourMap.h"
#include "toolkit/Cursor.h"
#include "toolkit/CursorGuards.h"
#include "toolkit/Globals.h"
#include "toolkit/Input.h"
#include "toolkit/Text.h"
#include "toolkit/dialogs/Drawing.h"
#include "toolkit/dialogs/PanelStyle.h"
#include "toolkit/Waits.h"
#include "toolkit/panels/Dragging.h"
#include "toolkit/panels/HitAreas.h"
#include "toolkit/panels/KeyBindings.h"
#include "toolkit/panels/PanelMemory.h"
#include "toolkit/panels/PanelImage.h"
#include "toolkit/panels/PanelStack.h"

#include <algorithm>
#include <cstdio>

namespace toolkit {

namespace {

// Moves [start, start + size] back onto 0..largest: an end beyond the screen (unsigned, so a
// negative end counts as beyond) pulls both ends back; a start that is then negative becomes 0.
void fitAxis(int& start, int& end, int size, int largest)
{
    end = start + size;
    // For example, with size 100, start 600 and largest 639, the end of 700 lies beyond, so end
    // becomes 639 and start becomes 539.
    if (uint16_t(end) > uint16_t(largest)) {
        end = largest;
        start = largest - size;
        if (start < 0) start = 0;
    }
}

// The pressed look: the area's pixels move 2 pixels right and down over its shadow.
void drawPressedLook(const ScreenRect& area)
{
    // Saves the area together with two rows and columns above and to the left of it. It then moves
    // the saved panel's rectangle 2 pixels down and right, so that popImage lays those pixels back
    // shifted.
    pushImage({area.x1 - 2, area.y1 - 2, area.x2 - 1, area.y2 - 1});
    Panel* top = panelStack;
    top->x1 += 2;
    top->y1 += 2;
    top->x2 += 2;
    top->y2 += 2;
    popImage();
}

bool twoColourScreen()
{
    return currentScreenKind == screenKind::cga || currentScreenKind == screenKind::hercules;
}

} // namespace

Panel* openDialog(int x, int y, int& width, int& height, int fillColour)
{
    int x2 = 0, y2 = 0;
    // Both axes are fitted before anything is pushed, so the saved image and the frame cover the
    // same rectangle.
    fitAxis(x, x2, width, gfx::getmaxx());
    fitAxis(y, y2, height, gfx::getmaxy());
    pushImage({x, y, x2, y2});
    Panel* panel = panelStack;
    gfx::setcolor(15);
    drawFrame({x, y, x2, y2}, fillColour);
    // Colour 0 is left current for the dialog text drawn next.
    gfx::setcolor(0);
    width = x2;
    height = y2;
    return panel;
}

void dialogText(Panel* panel, int row, int column, const char* text)
{
    const int w = charWidth('w');
    const int h = lineHeight();
    // Each cell is one 'w' wide and one line high, with a 2-pixel margin. With an 8-pixel 'w' and
    // 10-pixel lines, row 2, column 3 lands at (x1 + 18, y1 + 12).
    drawText(panel->x1 + column * w - w + 2, panel->y1 + row * h - h + 2, text);
}

uint16_t waitDialog(Panel* dialog)
{
    const ShownPointer shown;
    HitArea* chosen = nullptr;
    while (!(chosen = pollDialog(dialog))) {
    }
    return chosen->id;
}

HitArea* pollDialog(Panel* dialog)
{
    pollBreak();
    int16_t x, y;
    const uint16_t buttons = readPointer(x, y);
    Panel* under = panelAt(x, y);
    // A disabled panel counts as no panel, so clicks and drags on it are ignored.
    if (under && under->disabled) under = nullptr;

    if (buttons == mouseButton::left && under == dialog) {
        HitArea* area = hitAreaAt(dialog, x, y);
        if (!area) return nullptr;
        // With press tracking, the choice is decided while the button is held; otherwise only
        // where the button comes up counts.
        if (inputState.pressTracking) return trackPress(dialog, area) ? area : nullptr;
        waitForNoButton();
        readPointer(x, y);
        // The choice stands only if the button is released over the same area of the same dialog;
        // a release anywhere else gives none.
        return panelAt(x, y) == dialog && hitAreaAt(dialog, x, y) == area ? area : nullptr;
    }
    // A right button over any enabled panel starts a drag at the pointer, even when that panel is
    // not the dialog.
    if (under && buttons == mouseButton::right) dragPanel(x, y);
    return nullptr;
}

uint8_t trackPress(Panel* panel, HitArea* area)
{
    uint8_t result = 1;
    // With no panel or no area there is nothing to track, and the press counts.
    if (!panel || !area) return result;

    const ScreenRect onScreen = area->rect().moved(panel->x1, panel->y1);
    Panel* saved = nullptr;
    {
        const HiddenPointer hidden;
        // The saved image reaches 2 pixels past the area to the right and below, where the shifted
        // pixels land, so restoring it undoes the pressed look.
        pushImage({onScreen.x1, onScreen.y1, onScreen.x2 + 2, onScreen.y2 + 2});
        saved = panelStack;
        saved->pinned = 1;
    }
    // The press is followed with the pointer in sight, whatever the caller's drawing had.
    const ShownPointer shown;

    bool pressed = false;
    for (;;) {
        int16_t x, y;
        uint16_t buttons = readPointer(x, y);
        HitArea* current = area;
        // When a key stands in for the mouse, the pointer position is ignored: the area stays
        // current, and the key's held state stands for the left button.
        if (inputState.lastKey == 0) current = hitAreaAt(panel, x, y);
        else buttons = inputState.keyDown[inputState.lastKey & 0x7F] ? mouseButton::left : 0;

        if (current != area && pressed) {
            const HiddenPointer hidden;
            const PanelImage image(saved);
            restoreScreen(onScreen.x1, onScreen.y1, ref(image));
            pressed = false;
            result = 0;
        } else if (current == area && !pressed) {
            const HiddenPointer hidden;
            drawPressedLook(onScreen);
            pressed = true;
            result = 1;
        }
        // The loop ends when the pointer leaves the area, the button comes up or a break is
        // pending. At that point result tells whether the press was still on the area.
        if (current != area || buttons != mouseButton::left || breakPending()) break;
    }

    const HiddenPointer hidden;
    popImage();
    return result;
}

void confinePointer(const ScreenRect& area)
{
    setPointerLimits(area);
    // For example, a pointer at (700, 50) confined to (10, 10)-(300, 200) moves to (300, 50).
    const int x = std::clamp<int>(inputState.x, area.x1, area.x2);
    const int y = std::clamp<int>(inputState.y, area.y1, area.y2);
    if (x != inputState.x || y != inputState.y) setPointerPosition(x, y);
}

void errorBox(int x, int y, const char* message, int fillColour)
{
    char text[256];
    // The message is cut to 254 characters, so the '!' and the terminator fit in the 256 bytes.
    std::snprintf(text, sizeof text, "%.254s!", message);
    // The width is the text plus 13 pixels; the height is two lines plus 25 pixels.
    int width = textWidth(text) + 13;
    int height = 2 * lineHeight() + 25;
    const HiddenPointer hidden;
    // Two-colour screens show most colours dark, the frame colour of message boxes among them;
    // the box's black outline and text would vanish in it, so it is filled white there.
    if (twoColourScreen() && monochromePattern(fillColour) == 0) fillColour = 15;
    Panel* box = openDialog(x, y, width, height, fillColour);
    dialogText(box, 1, 2, "ERROR");
    dialogText(box, 2, 1, text);
    // Width and height now hold the panel's x2 and y2, so the OK button is placed 30 pixels in
    // from the right edge and 18 up from the bottom, in screen coordinates.
    drawTextButton(box, width - 30, height - 18, textWidth("OK") + 5, "OK", nullptr);
    confinePointer(box->rect());
    waitDialog(box);
    closePanel(box);
    // Lets the pointer roam the whole screen again once the box is closed.
    setPointerLimits(wholeScreen());
}

} // namespace toolkit
