// The state operations: screen queries, pages, colours, write mode, line and fill styles,
// viewport, text justification and palette.
#include "platform/graphics/Coverage.h"
#include "platform/graphics/GraphState.h"
#include "platform/graphics/Painter.h"

#include <algorithm>

namespace gfx {

using detail::ready;
using detail::state;

// Before the library is ready these report 0; otherwise they report the largest coordinate or
// colour index, one below the count, so a device 640 dots wide gives 639.
int getmaxx() { return ready() ? state().device->width() - 1 : 0; }
int getmaxy() { return ready() ? state().device->height() - 1 : 0; }
int getmaxcolor() { return ready() ? state().device->colours() - 1 : 0; }

void getaspectratio(int* xasp, int* yasp)
{
    *xasp = *yasp = 10000;
    if (ready()) state().device->aspectRatio(*xasp, *yasp);
}

void setactivepage(int page)
{
    if (!ready()) return;
    // A page outside 0..pages()-1 is ignored without setting lastError.
    if (page < 0 || page >= state().device->pages()) return;
    state().device->setActivePage(page);
}

void setvisualpage(int page)
{
    if (!ready()) return;
    if (page < 0 || page >= state().device->pages()) return;
    state().device->setVisualPage(page);
}

void cleardevice()
{
    if (!ready()) return;
    state().device->clear();
    // The current position goes back to (0, 0).
    state().cpX = state().cpY = 0;
}

void clearviewport()
{
    if (!ready()) return;
    const detail::ClipRect c = detail::clipRect();
    // Clearing goes through a Painter so the clip rectangle and any coverage mask apply; each row
    // of the clip rectangle is filled with colour 0 in copy mode.
    detail::Painter painter(*state().device, c);
    for (int y = c.y1; y <= c.y2; ++y) painter.span(c.x1, c.x2, y, 0, WriteMode::copy);
    // The current position returns to the viewport origin, since outtextxy adds the origin to it.
    state().cpX = state().cpY = 0;
}

// Out-of-range colours are clamped, not rejected: -3 becomes 0.
void setcolor(int colour) { state().colour = std::clamp(colour, 0, maxColours); }
int getcolor() { return state().colour; }

void setbkcolor(int colour)
{
    // The index is kept even before the library is ready; palette entry 0 then takes that index's
    // default device colour, and the image is told of the change.
    state().background = std::clamp(colour, 0, maxColours);
    if (!ready()) return;
    const int deviceColour = state().defaultPalette[state().background];
    state().palette[0] = deviceColour;
    state().image->paletteChanged(*state().device, 0, deviceColour);
}
int getbkcolor() { return state().background; }

void setwritemode(int mode)
{
    // Any other value is ignored without an error.
    if (mode == copyPut || mode == xorPut) state().writeMode = WriteMode(mode);
}

void setdirectdots(bool on) { state().directDots = on; }

bool setcoverage(Coverage* mask)
{
    // Cleared first, so a refused mask leaves none set and a null mask simply removes the current
    // one.
    state().coverage = nullptr;
    if (!mask) return true;
    // A mask is only taken when its size equals the device's.
    if (!ready() || mask->width() != state().device->width() || mask->height() != state().device->height())
        return false;
    state().coverage = mask;
    return true;
}

void setlinestyle(int linestyle, unsigned upattern, int thickness)
{
    // Indexed directly by the style, so only styles below userLine read it.
    static constexpr uint16_t patterns[4] = {0xFFFF, 0xCCCC, 0xF878, 0xF8F8};
    if (linestyle < solidLine || linestyle > userLine ||
        (thickness != thinLines && thickness != thickLines)) {
        state().lastError = errorGeneral;
        return;
    }
    state().lineStyle = linestyle;
    // A user pattern keeps only its low 16 bits.
    state().linePattern = linestyle == userLine ? uint16_t(upattern) : patterns[linestyle];
    state().thickness = thickness;
}

void getlinesettings(LineSettings* settings)
{
    settings->style = state().lineStyle;
    settings->pattern = state().linePattern;
    settings->thickness = state().thickness;
}

void setfillstyle(int pattern, int colour)
{
    if (pattern < emptyFill || pattern > userFill) {
        state().lastError = errorGeneral;
        return;
    }
    state().fillStyle = pattern;
    state().fillColour = std::clamp(colour, 0, maxColours);
}

void setfillpattern(const char* upattern, int colour)
{
    // Exactly eight bytes are read from upattern; setting it also selects the user fill style.
    for (int i = 0; i < 8; ++i) state().userFill[i] = uint8_t(upattern[i]);
    state().fillStyle = userFill;
    state().fillColour = std::clamp(colour, 0, maxColours);
}

void getfillpattern(char* pattern)
{
    for (int i = 0; i < 8; ++i) pattern[i] = char(state().userFill[i]);
}

void getfillsettings(FillSettings* settings)
{
    settings->pattern = state().fillStyle;
    settings->colour = state().fillColour;
}

void setviewport(int left, int top, int right, int bottom, int clip)
{
    if (!ready()) return;
    // Bounds are in device coordinates and must lie on the screen with left <= right and top <=
    // bottom; any clip value other than 0 is stored as 1.
    if (left < 0 || top < 0 || right > getmaxx() || bottom > getmaxy() || left > right ||
        top > bottom) {
        state().lastError = errorGeneral;
        return;
    }
    state().viewport = {left, top, right, bottom, clip ? 1 : 0};
    state().cpX = state().cpY = 0;
}

void getviewsettings(ViewSettings* viewport) { *viewport = state().viewport; }

void settextjustify(int horiz, int vert)
{
    // If either value is out of range, neither is changed.
    if (horiz < leftText || horiz > rightText || vert < bottomText || vert > topText) {
        state().lastError = errorGeneral;
        return;
    }
    state().justifyH = horiz;
    state().justifyV = vert;
}

void gettextsettings(TextSettings* settings)
{
    settings->horizontal = state().justifyH;
    settings->vertical = state().justifyV;
}

void getpalette(Palette* palette)
{
    palette->size = 16;
    // Always 16 entries, each narrowed to signed char.
    for (int i = 0; i < 16; ++i) palette->colours[i] = static_cast<signed char>(state().palette[i]);
}

void getdefaultpalette(Palette* palette)
{
    palette->size = 16;
    for (int i = 0; i < 16; ++i)
        palette->colours[i] = static_cast<signed char>(state().defaultPalette[i]);
}

int getpalettesize() { return 16; }

void setpalette(int index, int colour)
{
    if (!ready()) return;
    // The index must be 0..maxColours; the device colour itself is not checked.
    if (index < 0 || index > maxColours) {
        state().lastError = errorGeneral;
        return;
    }
    state().palette[index] = colour;
    state().image->paletteChanged(*state().device, index, colour);
}

void setallpalette(const Palette* palette)
{
    if (!ready()) return;
    // At most 16 entries are used, and an entry of -1 keeps the current colour; the others go
    // through setpalette and its range check.
    const int n = std::min<int>(palette->size, 16);
    for (int i = 0; i < n; ++i)
        if (palette->colours[i] != -1) setpalette(i, palette->colours[i]);
}

} // namespace gfx
