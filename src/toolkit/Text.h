#pragma once
// Text in the current toolkit font (Globals.h), drawn glyph by glyph through rasterOps.drawGlyph
// in the graphics library's current colour and text justification. Bit 7 of a character marks
// it for underlining.
#include <cstdint>

namespace toolkit {

// Advance width of a character (28 to 126) in the current font; 0 for characters without a
// glyph. With proportional widths off every character is 8 pixels wide.
int charWidth(int character);
// R + 1 of the current font.
int lineHeight();
// Sum of charWidth of each character with bit 7 removed.
int textWidth(const char* text);

void drawText(int x, int y, const char* text);
// Formats into a 260-byte buffer by printf rules (longer results are cut), then drawText.
void drawTextf(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));

} // namespace toolkit
