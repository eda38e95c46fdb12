/*
 * Draws the desktop, frames and texts straight onto the screen from the global panelStyle. Each
 * routine holds a SavedSettings guard, so the graphics library's colour, fill and text settings
 * are as they were on return. A fill uses either the style's 8-byte pattern or a library fill
 * style, as the style's flag chooses.
 */
#include "toolkit/dialogs/Drawing.h"

#include "platform/graphics/Graphics.h"
#include "platform/graphics/SavedSettings.h"
#include "toolkit/Globals.h"
#include "toolkit/Text.h"
#include "toolkit/dialogs/PanelStyle.h"

namespace toolkit {

namespace {

void setFill(bool usePattern, const std::array<uint8_t, 8>& pattern, int style, int colour)
{
    if (usePattern) gfx::setfillpattern(reinterpret_cast<const char*>(pattern.data()), colour);
    else gfx::setfillstyle(style, colour);
}

} // namespace

void drawDesktop()
{
    const gfx::SavedSettings saved;
    const int right = gfx::getmaxx(), bottom = gfx::getmaxy();
    setFill(panelStyle.desktopUsePattern, panelStyle.desktopPattern, panelStyle.desktopFillStyle,
            panelStyle.desktopColour);
    gfx::bar(0, 0, right, bottom);
    if (panelStyle.desktopOutline) {
        gfx::setcolor(panelStyle.desktopOutlineColour);
        gfx::rectangle(0, 0, right, bottom);
    }
}

void drawFrame(const ScreenRect& rect, int fillColour)
{
    const int x1 = rect.x1, y1 = rect.y1, x2 = rect.x2, y2 = rect.y2;
    const gfx::SavedSettings saved;
    setFill(panelStyle.frameUsePattern, panelStyle.framePattern, panelStyle.frameFillStyle, fillColour);
    // The fill starts one row below the outline's top and stops one row above its bottom edge, so
    // the outline and shadow lines drawn next go over it.
    gfx::bar(x1, y1 + 1, x2 - 2, y2 - 3);
    gfx::setcolor(panelStyle.frameLineColour);
    gfx::rectangle(x1, y1, x2 - 2, y2 - 2);
    // Four lines make the two-pixel shadow: rows y2 - 1 and y2, and columns x2 - 1 and x2. Each
    // line starts one pixel further in than the one before, so the shadow's corners step.
    gfx::line(x1 + 1, y2 - 1, x2, y2 - 1);
    gfx::line(x1 + 2, y2, x2, y2);
    gfx::line(x2 - 1, y1 + 1, x2 - 1, y2);
    gfx::line(x2, y1 + 2, x2, y2);
}

void drawShadowText(int x, int y, int colour, const char* text)
{
    const gfx::SavedSettings saved;
    // The raised font replaces the current font only for this call and is put back at the end.
    const uint8_t* previousFont = currentFont;
    const uint8_t* font = panelStyle.raisedFont;
    if (font) currentFont = font;
    auto out = [font, text](int px, int py, int c) {
        gfx::setcolor(c);
        if (font) drawText(px, py, text);
        else gfx::outtextxy(px, py, text);
    };
    // Without a fixed highlight, the colour's bright or dark twin lights the text: colour 1 is lit
    // with 9, and colour 12 with 4.
    const int highlight = panelStyle.fixedHighlight ? panelStyle.highlightColour
                          : colour < 8                ? colour + 8
                                                      : colour - 8;
    // The order matters: the shadow comes first, then the highlight, then the text, so the text's
    // own pixels win where the copies overlap.
    out(x + 1, y + 1, panelStyle.shadowColour);
    out(x - 1, y - 1, highlight);
    out(x, y, colour);
    currentFont = previousFont;
}

void drawEngravedText(int x, int y, const char* text)
{
    const gfx::SavedSettings saved;
    gfx::setcolor(15);
    drawText(x, y, text);
    gfx::setcolor(0);
    // The black copy is drawn second, so it lies over the white wherever the two overlap.
    drawText(x + 1, y, text);
}

void drawLabelBox(int x, int y, int width, const char* text)
{
    // A fitted width leaves 8 pixels beyond the text.
    if (width == 0) width = textWidth(text) + 8;
    drawFrame({x, y, x + width, y + lineHeight()}, panelStyle.frameFillColour);
    drawText(x + 2, y + 1, text);
}

} // namespace toolkit
