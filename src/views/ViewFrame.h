#pragma once
// The frame and background of a view, and the marks of the current view: a white frame with a
// white square in its top-left corner (the resize grip) marks the current view, a black one the
// others. Only the current view can be moved or resized.
#include "views/Pen.h"
#include "views/ViewWindow.h"

#include <cstdint>

namespace views {

// Outline and solid fill of a rectangle given in pixels relative to the top-left corner of the
// view's panel, corners in any order, in the pen's colour (the outline also in its write mode and
// line style, which it leaves set; a fill has no write mode). No viewport is set.
void drawPanelRect(const Pen& pen, const ViewWindow& view, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void fillPanelRect(const Pen& pen, const ViewWindow& view, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// Background in colour 1, frame and corner square in colour 15.
void drawViewFrame(ViewWindow& view);

// Frame and square in colour 15 (0); the panel movable (fixed) and resizable between 20 by 20
// pixels and three quarters of the screen (held at its present size).
void activateView(ViewWindow& view);
void deactivateView(ViewWindow& view);

} // namespace views
