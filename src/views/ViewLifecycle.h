#pragma once
// Opening and closing views, finding the view of a panel, and the reaction to a resized panel.
#include "views/ViewWindow.h"

#include <cstdint>

namespace toolkit {
struct Panel;
struct HitArea;
}

namespace views {

// A new view over (50, 30) to (435, 282) on top of every panel, showing origin (4000, 4000) and
// extent 4000 by 4000, resizable by its top-left corner. The view that was current is made not
// current; the new one is neither current nor drawn yet. None without memory.
ViewWindow* createView();

// Closes the view's panel (putting back what it covered) and takes it off the list; with bit 0 of
// `flags` the record is freed. The view must not be current.
void destroyView(ViewWindow* view, int flags);

// The first view of the list whose panel is this very panel, or none.
ViewWindow* viewForPanel(const toolkit::Panel* panel);

// Called by the toolkit after the user has resized a view's panel: the view keeps a whole number
// of board units per pixel and its origin, and is drawn anew. 1 handled, 0 when no view has the
// panel.
uint16_t resizeView(toolkit::Panel* panel, toolkit::HitArea* unused = nullptr);

} // namespace views
