#pragma once
// The cursor discipline. The toolkit draws the pointer itself, so every routine that draws on the
// screen keeps it out of the way: editor drawing brackets its work with hideCursor and
// showCursor, panel routines with protectRect and unprotectRect, which hide the pointer only when
// the drawing comes near it and otherwise hold it still with cursorLock.
//
// Everything runs on one thread here: the interrupt-time routines are called from input polls,
// never in the middle of a drawing, so a wait for cursorLock finds it either clear or held by the
// main flow itself, and then returns at once.
#include "toolkit/PointerShapes.h"
#include "toolkit/ScreenRect.h"

#include <cstdint>

namespace toolkit {

void hideCursor();
void showCursor();

// Before drawing into the rectangle; the result, whether the pointer was shown, goes back to
// unprotectRect. Calls nest; only the outermost one acts. ProtectedRect (CursorGuards.h) pairs them.
uint8_t protectRect(const ScreenRect& rect);
void unprotectRect(uint8_t wasShown);

// Takes cursorLock unless the main flow already holds it; true when this call took it and so
// must give it back with releaseCursorLock.
bool takeCursorLock();
void releaseCursorLock();

void setPointerPosition(int x, int y);
// Sets the pointer limits and, with a mouse, the driver's ranges and position.
void setPointerLimits(const ScreenRect& limits);

void setCursorShape(const CursorShape& shape);
void setCursorColour(int colour);

} // namespace toolkit
