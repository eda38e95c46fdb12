#pragma once
// The drawing routines of the toolkit's flat, shadowed look: the patterned desktop, white frames
// with a black outline and a two-pixel drop shadow, raised and engraved texts. They draw straight
// on the screen: the caller keeps the pointer out of the way.
#include "toolkit/ScreenRect.h"

namespace toolkit {

// The whole screen in the desktop pattern (or fill style), outlined when the style says so.
void drawDesktop();
// A frame filling (x1, y1 + 1)-(x2 - 2, y2 - 3) in the fill colour (panelStyle.frameFillColour is
// the toolkit's usual one), outlined at (x1, y1)-(x2 - 2, y2 - 2), with its shadow in the last two
// rows and columns. The current colour stays as it was.
void drawFrame(const ScreenRect& rect, int fillColour);
// The text raised: shadow below right, highlight above left, then the text in the colour.
void drawShadowText(int x, int y, int colour, const char* text);
// The text in white with a black copy one pixel to its right.
void drawEngravedText(int x, int y, const char* text);
// A frame as high as the font around the text; a width of 0 fits the text.
void drawLabelBox(int x, int y, int width, const char* text);

} // namespace toolkit
