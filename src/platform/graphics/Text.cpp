// Text in the 8 x 8 bitmap font: outtextxy, outtext and the text measures.
#include "platform/graphics/BitmapFont.h"
#include "platform/graphics/GraphState.h"
#include "platform/graphics/Painter.h"

#include <cstring>

namespace gfx {

using detail::ready;
using detail::state;

// The fixed-width font makes the width the character count times the glyph width, so a
// three-letter string is 24 dots wide.
int textwidth(const char* text) { return int(std::strlen(text)) * BitmapFont::width; }
int textheight(const char*) { return BitmapFont::height; }

void outtextxy(int x, int y, const char* text)
{
    if (!ready()) return;
    const detail::GraphState& s = state();
    const int width = textwidth(text);
    // The justification says where (x, y) lies on the string's box.
    int left = x, top = y;
    // With centreText and a 24-dot string, left moves back 12; with bottomText, top moves back
    // height - 1, so y is the string's lowest row.
    if (s.justifyH == centreText) left -= width / 2;
    if (s.justifyH == rightText) left -= width;
    if (s.justifyV == centreText) top -= BitmapFont::height / 2;
    if (s.justifyV == bottomText) top -= BitmapFont::height - 1;
    left += detail::originX();
    top += detail::originY();

    detail::Painter painter(*s.device, detail::clipRect());
    // Bit 0x80 >> c is column c, leftmost first; only set bits are plotted, in copy mode whatever
    // the write mode, so the background shows through.
    for (const char* p = text; *p; ++p, left += BitmapFont::width) {
        const uint8_t* rows = BitmapFont::glyph(static_cast<unsigned char>(*p));
        for (int r = 0; r < BitmapFont::height; ++r) {
            for (int c = 0; c < BitmapFont::width; ++c)
                if (rows[r] & (0x80 >> c)) painter.plot(left + c, top + r, s.colour, WriteMode::copy);
        }
    }
}

void outtext(const char* text)
{
    outtextxy(state().cpX, state().cpY, text);
    // The current position only advances for left-justified text.
    if (state().justifyH == leftText) state().cpX += textwidth(text);
}

} // namespace gfx
