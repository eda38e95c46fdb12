#pragma once
// Drawing in board units: the three figures of the board items and the rubber bands, transformed
// into a view, clipped to the view's panel and drawn with a pen. Each operation hides the pointer
// while it draws where the figure may reach it (and holds it still otherwise). They set colour
// and line style from the pen but not the write mode: callers that want exclusive-or set it
// around the call.
#include "board/FigureExtent.h"
#include "board/SpatialIndex.h"
#include "views/Pen.h"
#include "views/ViewWindow.h"

#include <cstdint>
#include <optional>

namespace views {

// Fast drawing: wide lines as their centre line only and discs as circle outlines. 0 at start;
// switched by the FAST command.
extern int16_t fastDrawing;

// Whether a redraw of a list draws its figures from the topmost down (see TopDownDrawing), 1 at
// start, or in painting order (0), every dot painted over as often as figures overlap. Both leave
// the same pixels; the second is the reference the first is held to.
extern int16_t topDownRedraw;

// For its lifetime, the figures drawn into views write only the pixels not yet drawn in it, and
// a figure whose pixels all lie among those drawn is left out (the pointer kept away from it as
// well). Figures given top first, each in one colour and copy mode as the board items' own are,
// leave exactly the pixels the same figures leave drawn bottom first, with every pixel written
// once. Inactive when graphics is not open or another is active: then every figure draws whole.
class TopDownDrawing {
public:
    TopDownDrawing();
    ~TopDownDrawing();
    TopDownDrawing(const TopDownDrawing&) = delete;
    TopDownDrawing& operator=(const TopDownDrawing&) = delete;

    bool active() const { return active_; }

private:
    bool active_ = false;
};

// Whether a figure with this extent can put no pixel into the view: it lies off the view, or a
// top-down drawing is active and has drawn every pixel the figure may touch. False whenever the
// extent cannot tell (an empty extent, not known; or one reaching so far off the view that the
// 16-bit pixel coordinates of its points wrap).
bool figureHidden(const ViewWindow& view, const board::FigureExtent& extent);

// Whether a top-down drawing is active and has drawn every pixel of the view (on the screen).
bool viewDrawn(const ViewWindow& view);

// A line one pixel wide between the transformed points.
void drawBoardLine(const Pen& pen, const ViewWindow* view, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// A band `width` board units wide with rounded ends, and its centre line. The half-width in pixels
// comes from the horizontal scale alone; the band is swept only when it is more than one pixel on
// each side and fast drawing is off.
void drawWideLine(const Pen& pen, const ViewWindow* view, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t width);

// A filled disc (in fast drawing, an arc from the start to the end angle) of `diameter` board units
// about (x, y).
void drawDisc(const Pen& pen, const ViewWindow* view, int16_t x, int16_t y, int16_t startAngle, int16_t endAngle, int16_t diameter);

// Half of a size in board units, in pixels of the view across: (pixelWidth * size / extentX) / 2.
int32_t halfPixels(const ViewWindow& view, int16_t size);

// The part of the board whose figures can put a pixel into the view, as the operations above
// draw them: every figure that lies wholly outside it (as board coordinates say, before any
// transform into the view's 16-bit pixels) leaves the view untouched. None when the view's scale
// gives no such bound (a size of 0 or less).
std::optional<board::BoardArea> viewArea(const ViewWindow& view);

} // namespace views
