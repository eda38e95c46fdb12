#pragma once
// The view windows: at most four toolkit panels, each showing a rectangle of the board scaled
// into its rectangle of pixels. Exactly one view is current; every item is drawn into it and every
// point is read from it. The board is 11000 by 8000 board units with y pointing up.
#include "views/Pen.h"
#include "views/PointerList.h"

#include <cstdint>
#include <memory>

namespace toolkit {
struct Panel;
}

namespace views {

struct ViewWindow {
    std::unique_ptr<Pen> framePen;       // colour 15: frame and corner square of the current view
    std::unique_ptr<Pen> backgroundPen;  // colour 1: the view's background
    toolkit::Panel* panel = nullptr;     // the panel's rectangle places the view on the screen
    int16_t pixelWidth = 385;            // width of the view in pixels
    int16_t pixelHeight = 252;
    int16_t originX = 4000;              // board x at the left edge
    int16_t originY = 4000;              // board y at the bottom edge
    int16_t extentX = 4000;              // board units across pixelWidth
    int16_t extentY = 4000;              // board units across pixelHeight
};

struct CoordinateReadout;

inline constexpr int16_t boardMaxX = 11000;
inline constexpr int16_t boardMaxY = 8000;
inline constexpr int maxViews = 4;

// --- the views' globals -----------------------------------------------------------------------
extern ViewWindow* currentView;     // none at start
extern int16_t viewCount;           // 0 to 4
extern PointerList& viewList;       // every view, the most recently created first
extern int16_t gridSpacing;         // board units between grid dots; 50 at start
extern int16_t snapSpacing;         // board units entered points are rounded to; 50 at start
extern CoordinateReadout* readout;  // the box showing the last entered point

// Forgets every view and the readout (without touching the screen or the panels) and puts the
// spacings and fast drawing back: a fresh start.
void resetViewGlobals();

} // namespace views
