#pragma once
// Moving and sizing panels with the mouse: the right button drags a panel's outline, a grip
// area resizes it by one of its corners.
#include "toolkit/ScreenRect.h"
#include "toolkit/panels/Panel.h"

namespace toolkit {

// Drags the outline of the panel under the point while a button is down and then moves the
// panel there (or lets its onMoved routine decide); the panel, or none.
Panel* dragPanel(int x, int y);
// Follows the pointer with an exclusive-or outline of the rectangle, of the same size, kept
// within the bounds, while any button is down; the rectangle ends at the last place.
void dragOutline(ScreenRect& rect, const ScreenRect& bounds, int colour);

// Adds an active grip area (left button) whose handler resizes the panel by the corner the grip
// lies in, and sets the routine that draws the panel anew after a resize.
void makeResizable(Panel* panel, const ScreenRect& grip, HitAreaHandler onResize);
void setSizeLimits(Panel* panel, int minWidth, int minHeight, int maxWidth, int maxHeight);
// The grip areas' handler.
uint16_t resizeByGrip(Panel* panel, HitArea* grip);

} // namespace toolkit
