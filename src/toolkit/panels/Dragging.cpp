/*
 * Moves and resizes panels by following the pointer with an exclusive-or outline while a button is
 * held. dragOutline tracks a moving rectangle, and dragPanel then passes it to the panel's onMoved
 * routine or to movePanel. resizeByGrip tracks the dragged corner. It then has takeNewRectangle
 * rebuild the panel's saved background for the new rectangle before calling onResize, which must
 * redraw the panel. Each outline is drawn once to show it and again to erase it.
 */
#include "toolkit/panels/Dragging.h"

#include "toolkit/Cursor.h"
#include "toolkit/CursorGuards.h"
#include "toolkit/Globals.h"
#include "toolkit/Input.h"
#include "toolkit/XorFrame.h"
#include "toolkit/panels/HitAreas.h"
#include "toolkit/memory/VirtualMemory.h"
#include "toolkit/panels/PanelImage.h"
#include "toolkit/panels/PanelStack.h"

#include <algorithm>

namespace toolkit {

namespace {

constexpr int outlineColour = 7;

// Reads the pointer into x and y; true while either of the two low button bits is set.
bool anyButtonDown(int16_t& x, int16_t& y) { return (readPointer(x, y) & 3) != 0; }

enum class Corner { none, topLeft, topRight, bottomRight, bottomLeft };

Corner gripCorner(const Panel* p, const HitArea* g)
{
    // Grip coordinates are panel-relative, so a grip ending at x2 == w touches the right edge. The
    // tests run in order, so a grip touching both the left and top edges counts as topLeft.
    const int w = p->x2 - p->x1, h = p->y2 - p->y1;
    if (g->x1 == 0 && g->y1 == 0) return Corner::topLeft;
    if (g->x2 == w && g->y1 == 0) return Corner::topRight;
    if (g->x2 == w && g->y2 == h) return Corner::bottomRight;
    if (g->x1 == 0 && g->y2 == h) return Corner::bottomLeft;
    return Corner::none;
}

// One moving edge: kept within the size limits measured from the fixed opposite edge, then
// within the drag bounds. `sign` is +1 for a right or bottom edge, -1 for a left or top one.
int clampEdge(int edge, int fixed, int sign, int minSize, int maxSize, int lowBound, int highBound)
{
    // Example for a right edge: fixed 100, edge 350, minSize 50 and maxSize 200 give size 250,
    // which becomes 200 and edge 300; a highBound of 280 then gives 280.
    int size = (edge - fixed) * sign;
    size = std::min(size, maxSize);
    size = std::max(size, minSize);
    edge = fixed + sign * size;
    return sign > 0 ? std::min(edge, highBound) : std::max(edge, lowBound);
}

// Gives the panel the new rectangle with the screen there (every covering panel's part
// replaced by that panel's saved background) as its background, shown but not drawn.
void takeNewRectangle(Panel* p, const ScreenRect& r)
{
    // The panel is hidden first so the screen shows what lies behind it. Its old background,
    // whether in memory or paged out, is freed because a new one replaces it.
    hidePanel(p);
    if (p->pagedOut) {
        vmFree(p->vmHandle);
        p->pagedOut = 0;
        p->vmHandle = 0;
    }
    if (p->image != nullAddress) giveImageBlock(p->image, p->imageSize);
    p->image = nullAddress;
    p->x1 = int16_t(r.x1);
    p->y1 = int16_t(r.y1);
    p->x2 = int16_t(r.x2);
    p->y2 = int16_t(r.y2);
    // A temporary panel d receives the screen under the new rectangle, with the rectangle
    // protected while it is saved.
    Panel* d = createPanel(r);
    {
        const ProtectedRect guard(r);
        PanelImage di(d);
        saveScreen(r, ref(di));
    }
    // Walks along prev from oldTop through the pieces collectPieces pushed. Each piece's part of
    // its source panel's saved background is copied into d at its offset, and the pieces are then
    // popped until oldTop is the top again.
    Panel* oldTop = collectPieces(p, r);
    for (Panel* piece = oldTop->prev; piece; piece = piece->prev) {
        ScratchImage scratch(piece->rect());
        Panel* s = piece->source;
        {
            PanelImage si(s);
            copyImagePart(piece->rect().moved(-s->x1, -s->y1), ref(si), ref(scratch));
        }
        PanelImage di(d);
        copyImageInto(piece->x1 - r.x1, piece->y1 - r.y1, ref(scratch), ref(di));
    }
    while (panelStack != oldTop) popImage();
    // p takes over d's image; clearing d's image and shown flag keeps destroyPanel away from the
    // image that p now owns.
    p->image = d->image;
    p->imageSize = d->imageSize;
    d->image = nullAddress;
    d->shown = 0;
    destroyPanel(d);
    // The panel is marked shown but nothing is drawn in it; the onResize routine does the drawing.
    p->shown = 1;
}

} // namespace

void dragOutline(ScreenRect& rect, const ScreenRect& bounds, int colour)
{
    const int w = rect.x2 - rect.x1, h = rect.y2 - rect.y1;
    // The drag starts from the last pointer position recorded in inputState.
    int16_t px = inputState.x, py = inputState.y;
    rasterOps.drawCursor(px, py);
    xorFrame(rect, colour);
    // The pointer keeps this offset from the outline's top-left corner throughout the drag.
    const int offX = px - rect.x1, offY = py - rect.y1;
    while (anyButtonDown(px, py)) {
        // Clamped first so the bottom stays inside the bounds, then so the top does; a rectangle
        // taller than the bounds ends at bounds.y1. With bounds 0 to 199 and h 50, a top of 180
        // becomes 149.
        int top = std::max(std::min(py - offY, bounds.y2 - h), bounds.y1);
        int left = std::max(std::min(px - offX, bounds.x2 - w), bounds.x1);
        // An unchanged position skips erasing and redrawing the same frame.
        if (top == rect.y1 && left == rect.x1) continue;
        xorFrame(rect, colour);
        rect = {left, top, left + w, top + h};
        // The pointer is pulled back to match the clamped outline, so it cannot leave the bounds
        // while dragging.
        rasterOps.moveCursor(left + offX, top + offY);
        setPointerPosition(left + offX, top + offY);
        xorFrame(rect, colour);
    }
    xorFrame(rect, colour);
    rasterOps.eraseCursor();
    rect.x2 = rect.x1 + w;
    rect.y2 = rect.y1 + h;
}

Panel* dragPanel(int x, int y)
{
    Panel* p = panelAt(x, y);
    if (!p) return nullptr;
    const HiddenPointer hidden;
    ScreenRect r = p->rect();
    dragOutline(r, {p->dragMinX, p->dragMinY, p->dragMaxX, p->dragMaxY}, outlineColour);
    if (p->onMoved) {
        // onMoved receives a temporary record holding the new screen rectangle, which is freed
        // afterwards; dragPanel itself does not move the panel in this case.
        HitArea* moved = newRecord<HitArea>();
        moved->x1 = int16_t(r.x1);
        moved->y1 = int16_t(r.y1);
        moved->x2 = int16_t(r.x2);
        moved->y2 = int16_t(r.y2);
        p->onMoved(p, moved);
        deleteRecord(moved);
    } else if (p->movable) {
        movePanel(p, r.x1, r.y1);
    }
    return p;
}

void makeResizable(Panel* panel, const ScreenRect& grip, HitAreaHandler onResize)
{
    // The grip is added with anyButtons cleared, unlike menu titles.
    addHitArea(panel, grip, true, resizeByGrip, false);
    panel->onResize = onResize;
}

void setSizeLimits(Panel* panel, int minWidth, int minHeight, int maxWidth, int maxHeight)
{
    panel->minWidth = int16_t(minWidth);
    panel->minHeight = int16_t(minHeight);
    panel->maxWidth = int16_t(maxWidth);
    panel->maxHeight = int16_t(maxHeight);
}

uint16_t resizeByGrip(Panel* p, HitArea* grip)
{
    const HiddenPointer hidden;
    const Corner corner = gripCorner(p, grip);
    // A grip that touches no corner resizes nothing.
    if (corner == Corner::none) return 0;
    const bool left = corner == Corner::topLeft || corner == Corner::bottomLeft;
    const bool top = corner == Corner::topLeft || corner == Corner::topRight;
    ScreenRect r = p->rect();
    int16_t px = inputState.x, py = inputState.y;
    // The offset between the pointer and the corner being dragged, kept for the whole drag.
    const int offX = px - (left ? r.x1 : r.x2), offY = py - (top ? r.y1 : r.y2);
    xorFrame(r, outlineColour);
    while (anyButtonDown(px, py)) {
        ScreenRect n = r;
        // Only the edges of the gripped corner move; the opposite edges stay fixed.
        if (left) n.x1 = clampEdge(px - offX, r.x2, -1, p->minWidth, p->maxWidth, p->dragMinX, p->dragMaxX);
        else n.x2 = clampEdge(px - offX, r.x1, +1, p->minWidth, p->maxWidth, p->dragMinX, p->dragMaxX);
        if (top) n.y1 = clampEdge(py - offY, r.y2, -1, p->minHeight, p->maxHeight, p->dragMinY, p->dragMaxY);
        else n.y2 = clampEdge(py - offY, r.y1, +1, p->minHeight, p->maxHeight, p->dragMinY, p->dragMaxY);
        if (n.x1 == r.x1 && n.y1 == r.y1 && n.x2 == r.x2 && n.y2 == r.y2) continue;
        xorFrame(r, outlineColour);
        r = n;
        xorFrame(r, outlineColour);
    }
    xorFrame(r, outlineColour);
    // The panel is rebuilt only if the rectangle changed, and onResize is called with a null hit
    // area.
    if (r.x1 != p->x1 || r.y1 != p->y1 || r.x2 != p->x2 || r.y2 != p->y2) {
        takeNewRectangle(p, r);
        if (p->onResize) p->onResize(p, nullptr);
    }
    return 0;
}

} // namespace toolkit
