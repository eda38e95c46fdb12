#pragma once
// The toolkit's global records: one instance each, shared by all toolkit routines.
#include "toolkit/AdapterRecord.h"
#include "toolkit/RasterOps.h"
#include "toolkit/RasterState.h"

#include <cstdint>

namespace toolkit {

namespace screenKind {
inline constexpr int16_t notStarted = -128;
inline constexpr int16_t vga = 5;
inline constexpr int16_t ega = 3;
inline constexpr int16_t hercules = 128;
inline constexpr int16_t cga = 2;
} // namespace screenKind

extern RasterOps rasterOps;
extern RasterState rasterState;
extern PointerSaveArea pointerSave;
extern AdapterRecord adapters;
// The kind of screen graphics start-up chose; screenKind::notStarted before.
extern int16_t currentScreenKind;

// The message the exit routine prints after the text screen is back; empty after a normal end.
inline constexpr int fatalMessageSize = 255;
extern char fatalMessage[fatalMessageSize];

// The font every text routine draws in (a font block, see Font.h), and the switch that takes
// advance widths from the font (off: every character is 8 pixels wide).
extern const uint8_t* currentFont;
extern bool proportionalWidths;

// Every record above back to its start value (tests, between cases).
void resetToolkitGlobals();

} // namespace toolkit
