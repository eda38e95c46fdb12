// Pieces: while a covered panel is hidden, shown or drawn into, each part of a covering panel
// that lies over the rectangle concerned is stood for by a piece, stacked above the real top.
// Where covering panels overlap each other, the piece of the lowest of them keeps the overlap:
// that panel's saved background is what the covered panel shows there.
#include "toolkit/panels/PanelStack.h"

#include "toolkit/Globals.h"

#include <algorithm>

namespace toolkit {

namespace {

bool overlap(const ScreenRect& a, const ScreenRect& b)
{
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

void setBox(Panel* p, const ScreenRect& b)
{
    p->x1 = int16_t(b.x1);
    p->y1 = int16_t(b.y1);
    p->x2 = int16_t(b.x2);
    p->y2 = int16_t(b.y2);
}

Panel* newPiece(Panel* source, const ScreenRect& b)
{
    Panel* piece = newRecord<Panel>();
    setBox(piece, b);
    piece->source = source;
    return piece;
}

// A new piece of the same source linked directly above `below`.
void splitOff(Panel* below, const ScreenRect& b)
{
    Panel* piece = newPiece(below->source, b);
    piece->next = below;
    piece->prev = below->prev;
    if (below->prev) below->prev->next = piece;
    else panelStack = piece;
    below->prev = piece;
}

// Trims B (the lower piece, standing for a higher panel) by its overlap I with a piece above
// it; false when B only had to go.
bool trim(Panel* b, const ScreenRect& i)
{
    const ScreenRect bb = b->rect();
    if (i.x1 <= bb.x1 && i.x2 >= bb.x2 && i.y1 <= bb.y1 && i.y2 >= bb.y2) {
        unlinkPanel(b);
        deleteRecord(b);
        return false;
    }
    const bool fullWidth = i.x1 == bb.x1 && i.x2 == bb.x2;
    const bool fullHeight = i.y1 == bb.y1 && i.y2 == bb.y2;
    if (fullWidth) {
        if (i.y1 == bb.y1) b->y1 = int16_t(i.y2 + 1);
        else if (i.y2 == bb.y2) b->y2 = int16_t(i.y1 - 1);
        else {
            splitOff(b, {bb.x1, bb.y1, i.x2, i.y2});
            b->y1 = int16_t(i.y2 + 1);
        }
    } else if (fullHeight) {
        if (i.x1 == bb.x1) b->x1 = int16_t(i.x2 + 1);
        else if (i.x2 == bb.x2) b->x2 = int16_t(i.x1 - 1);
        else {
            splitOff(b, {bb.x1, bb.y1, i.x2, i.y2});
            b->x1 = int16_t(i.x2 + 1);
        }
    } else if (bb.y1 < i.y1 && bb.y2 > i.y1) {
        splitOff(b, {bb.x1, i.y1, bb.x2, bb.y2});
        b->y2 = int16_t(i.y1 - 1);
    } else if (bb.y1 < i.y2 && bb.y2 > i.y2) {
        splitOff(b, {bb.x1, bb.y1, bb.x2, i.y2});
        b->y1 = int16_t(i.y2 + 1);
    } else {
        // An overlap of one row on B's top or bottom row stays: both pieces cover it. The
        // operations take the pieces in stack order, so the lower covering panel's piece has
        // the last word there and the overlap does no harm.
        return false;
    }
    return true;
}

} // namespace

void makePiecesDisjoint(Panel* oldTop)
{
    bool changed = true;
    while (changed) {
        changed = false;
        for (Panel* a = panelStack; a != oldTop; a = a->next) {
            Panel* b = oldTop->prev;
            while (b != a) {
                Panel* up = b->prev;
                const ScreenRect ab = a->rect(), bb = b->rect();
                if (overlap(ab, bb) && trim(b, ab.intersection(bb))) {
                    changed = true;
                    up = b->prev;  // a piece split off above B is looked at next
                }
                b = up;
            }
        }
    }
}

Panel* collectPieces(Panel* panel, const ScreenRect& rect)
{
    Panel* oldTop = panelStack;
    bool any = false;
    for (Panel* s = oldTop; s && s != panel; s = s->next) {
        if (!s->shown || !overlap(s->rect(), rect)) continue;
        linkOnTop(newPiece(s, s->rect().intersection(rect)));
        any = true;
    }
    if (!any) return oldTop;
    makePiecesDisjoint(oldTop);
    for (Panel* p = panelStack; p != oldTop; p = p->next) {
        p->imageSize = uint32_t(rasterOps.imageSize(p->x1, p->y1, p->x2, p->y2));
        p->image = takeImageBlock(p->imageSize);
    }
    return oldTop;
}

} // namespace toolkit
