#pragma once
// Hit areas: clickable rectangles of a panel, relative to its top-left corner, each with a
// handler. Newer areas win where areas overlap.
#include "toolkit/ScreenRect.h"
#include "toolkit/panels/Panel.h"

namespace toolkit {

// Adds an area at the head of the panel's list with id = the panel's new hitAreaCount; the
// rectangle is relative to the panel's top-left corner.
HitArea* addHitArea(Panel* panel, const ScreenRect& rect, bool active, HitAreaHandler handler, bool anyButtons);
// The newest active area of the panel containing the screen point (inclusive ends).
HitArea* hitAreaAt(Panel* panel, int x, int y);
// Frees the panel's areas from the newest down to `keep` (all of them when none).
void removeHitAreas(Panel* panel, HitArea* keep);

} // namespace toolkit
