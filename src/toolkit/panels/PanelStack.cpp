/*
 * Implements the panel stack with rectangle copies between the screen and saved images. Hiding and
 * showing a panel T use a temporary off-stack panel D over T's rectangle, plus pieces stacked
 * above the top for the covering panels' parts, then exchange T's and D's images. Drawing pairs
 * uncover covered parts around direct drawing, and openDraws lets a nested pair skip that work.
 */
#include "toolkit/panels/PanelStack.h"

#include "toolkit/Cursor.h"
#include "toolkit/CursorGuards.h"
#include "toolkit/FatalExit.h"
#include "toolkit/Globals.h"
#include "toolkit/HotKey.h"
#include "toolkit/memory/Memory.h"
#include "toolkit/memory/VirtualMemory.h"
#include "toolkit/panels/PanelImage.h"

#include <algorithm>
#include <utility>

namespace toolkit {

Panel* panelStack = nullptr;
KeyBinding* keyBindings = nullptr;

namespace {

// The drawing pairs open now whose pieces stand above the real top: a pair opened inside one of
// them for the same panel and within its rectangle finds the covered parts uncovered already.
struct OpenDraw {
    Panel* panel;
    ScreenRect rect;
    bool collected;
};
constexpr int maxOpenDraws = 32;
OpenDraw openDraws[maxOpenDraws];
int openDrawCount = 0;

void freeBindingList(KeyBinding* b)
{
    while (b) {
        KeyBinding* next = b->next;
        if (b->key != 0) removeHotKey(b->key);
        deleteRecord(b);
        b = next;
    }
}

// Global bindings that name the panel go with it, so that none is left pointing at a freed
// record.
void dropGlobalBindingsOf(Panel* panel)
{
    KeyBinding* before = nullptr;
    for (KeyBinding* b = keyBindings; b;) {
        KeyBinding* next = b->next;
        if (b->panel == panel) {
            if (before) before->next = next;
            else keyBindings = next;
            if (b->key != 0) removeHotKey(b->key);
            deleteRecord(b);
        } else {
            before = b;
        }
        b = next;
    }
}

// The part of `from`'s image at the piece's place copied into `into`'s image at the same place.
void copyPlace(const Panel* piece, Panel* from, Panel* into)
{
    ScratchImage scratch(piece->rect());
    {
        // This scope ends f's lock before into's image is paged in, so from may be paged out again
        // for room, unless it was locked before.
        PanelImage f(from);
        copyImagePart(piece->rect().moved(-from->x1, -from->y1), ref(f), ref(scratch));
    }
    PanelImage i(into);
    copyImageInto(piece->x1 - into->x1, piece->y1 - into->y1, ref(scratch), ref(i));
}

// The part of `from`'s image at the piece's place becomes the piece's image.
void fillPieceFrom(Panel* piece, Panel* from)
{
    PanelImage f(from);
    PanelImage p(piece);
    copyImagePart(piece->rect().moved(-from->x1, -from->y1), ref(f), ref(p));
}

// The piece's image written into `into`'s image at the piece's place.
void writePieceInto(Panel* piece, Panel* into)
{
    PanelImage p(piece);
    PanelImage i(into);
    copyImageInto(piece->x1 - into->x1, piece->y1 - into->y1, ref(p), ref(i));
}

void saveScreenInto(Panel* panel)
{
    PanelImage i(panel);
    saveScreen(panel->rect(), ref(i));
}

} // namespace

void resetPanelGlobals()
{
    panelStack = nullptr;
    keyBindings = nullptr;
    openDrawCount = 0;
}

void linkOnTop(Panel* panel)
{
    panel->prev = nullptr;
    panel->next = panelStack;
    if (panelStack) panelStack->prev = panel;
    panelStack = panel;
}

void unlinkPanel(Panel* panel)
{
    if (panel->prev) panel->prev->next = panel->next;
    else if (panelStack == panel) panelStack = panel->next;
    if (panel->next) panel->next->prev = panel->prev;
    panel->prev = panel->next = nullptr;
}

Panel* createPanel(const ScreenRect& rect)
{
    const int x1 = rect.x1, y1 = rect.y1, x2 = rect.x2, y2 = rect.y2;
    Panel* p = newRecord<Panel>();
    p->x1 = int16_t(x1);
    p->y1 = int16_t(y1);
    p->x2 = int16_t(x2);
    p->y2 = int16_t(y2);
    p->imageSize = uint32_t(rasterOps.imageSize(x1, y1, x2, y2));
    p->image = takeImageBlock(p->imageSize);
    p->movable = 1;
    p->dragMinX = 0;
    p->dragMinY = 0;
    p->dragMaxX = int16_t(rasterState.screenWidth - 1);
    p->dragMaxY = int16_t(rasterState.screenHeight - 1);
    // Marked shown even though it is off the stack, so destroyPanel writes its image to the
    // screen; hidePanel and showPanelAt rely on that for D.
    p->shown = 1;
    return p;
}

void destroyPanel(Panel* panel)
{
    if (panel->shown) {
        PanelImage i(panel);
        restoreScreen(panel->x1, panel->y1, ref(i));
    } else if (panel->pagedOut) {
        vmFree(panel->vmHandle);
        panel->pagedOut = 0;
        panel->vmHandle = 0;
    }
    if (panel->image != nullAddress) giveImageBlock(panel->image, panel->imageSize);
    panel->image = nullAddress;
    while (HitArea* a = panel->hitAreas) {
        panel->hitAreas = a->next;
        deleteRecord(a);
    }
    freeBindingList(panel->keyBindings);
    panel->keyBindings = nullptr;
    dropGlobalBindingsOf(panel);
    deleteRecord(panel);
}

void pushImage(const ScreenRect& rect)
{
    Panel* p = createPanel(rect);
    linkOnTop(p);
    const ProtectedRect guard(rect);
    saveScreenInto(p);
}

void popImage()
{
    Panel* top = panelStack;
    if (!top) fatalExit("Pop Image Error. No image on stack");
    // Unlinked first; destroyPanel writes the saved pixels back because the record is still marked
    // shown.
    unlinkPanel(top);
    const ProtectedRect guard(top->rect());
    destroyPanel(top);
}

void closePanel(Panel* panel)
{
    // Hiding first sets shown to 0, so destroyPanel frees the contents instead of writing them to
    // the screen.
    hidePanel(panel);
    unlinkPanel(panel);
    destroyPanel(panel);
}

void exchangeImages(Panel* a, Panel* b)
{
    // A pinned panel keeps its own block: the bytes are swapped in place, up to the smaller size.
    if (a->pinned) {
        PanelImage ia(a);
        PanelImage ib(b);
        swapBlocks(a->image, b->image, std::min(ia.size(), ib.size()));
        return;
    }
    // Otherwise only the descriptors change hands (address, paged-out state, handle, size), so no
    // pixels move and either image may be in the store.
    const ArenaAddress image = a->image;
    const uint8_t pagedOut = a->pagedOut;
    const uint32_t handle = a->vmHandle, size = a->imageSize;
    a->image = b->image, a->pagedOut = b->pagedOut, a->vmHandle = b->vmHandle, a->imageSize = b->imageSize;
    b->image = image, b->pagedOut = pagedOut, b->vmHandle = handle, b->imageSize = size;
}

void beginPanelDraw(Panel* panel, const ScreenRect& rect)
{
    Panel* top = panelStack;
    if (!top) return;
    // Stored on the real top before any piece is stacked; endPanelDraw reads it back from the same
    // panel once the pieces are gone.
    top->cursorWas = protectRect(rect);
    bool collected = false;
    if (panel != top) {
        bool uncovered = false;
        for (int k = openDrawCount - 1; k >= 0 && !uncovered; --k) {
            const OpenDraw& o = openDraws[k];
            // An enclosing pair for the same panel that stacked pieces and whose rectangle
            // contains this one has uncovered everything already.
            uncovered = o.collected && o.panel == panel && o.rect.intersection(rect) == rect;
        }
        if (!uncovered) {
            Panel* oldTop = collectPieces(panel, rect);
            collected = oldTop != panelStack;
            for (Panel* piece = oldTop->prev; piece; piece = piece->prev) {
                // Pieces above oldTop are walked upward. Each first keeps the covering pixels now
                // on screen, then its source's background there goes on the screen.
                saveScreenInto(piece);
                ScratchImage scratch(piece->rect());
                Panel* s = piece->source;
                {
                    PanelImage si(s);
                    copyImagePart(piece->rect().moved(-s->x1, -s->y1), ref(si), ref(scratch));
                }
                restoreScreen(piece->x1, piece->y1, ref(scratch));
            }
            // The mark goes on the real top below the pieces. When an enclosing pair had already
            // uncovered, top stays panelStack, a piece of that pair, so the matching endPanelDraw
            // pops nothing.
            top = oldTop;
        }
    }
    if (openDrawCount < maxOpenDraws) openDraws[openDrawCount++] = {panel, rect, collected};
    top->drawing = 1;
    ++top->drawDepth;
}

void endPanelDraw()
{
    while (panelStack && !panelStack->drawing) {
        Panel* piece = panelStack;
        if (!piece->source) break;  // not a piece: no drawing pair is open
        {
            ScratchImage scratch(piece->rect());
            // The screen there now holds what was drawn; it goes into the source's background, so
            // the drawing stays under the covering panel.
            saveScreen(piece->rect(), ref(scratch));
            Panel* s = piece->source;
            PanelImage si(s);
            copyImageInto(piece->x1 - s->x1, piece->y1 - s->y1, ref(scratch), ref(si));
        }
        // Marked shown so that popImage writes the saved covering pixels back to the screen.
        piece->shown = 1;
        popImage();
    }
    Panel* top = panelStack;
    if (!top || !top->drawing) return;
    if (openDrawCount > 0) --openDrawCount;
    unprotectRect(top->cursorWas);
    if (top->drawDepth > 0 && --top->drawDepth == 0) top->drawing = 0;
}

void hidePanel(Panel* t)
{
    if (!t->shown) return;
    const ProtectedRect guard(t->rect());
    // D, off the stack, holds the screen as it is now: T's contents with the covering panels over
    // it.
    Panel* d = createPanel(t->rect());
    saveScreenInto(d);
    Panel* oldTop = collectPieces(t, t->rect());
    // D ends up with T's whole contents: each covering panel's background where it covers T.
    for (Panel* piece = oldTop->prev; piece; piece = piece->prev) {
        // The piece keeps the covering pixels; the source's background at that place, what the
        // covering panel hides, replaces them in D.
        fillPieceFrom(piece, d);
        copyPlace(piece, piece->source, d);
    }
    // The covering panels now lie over what lay under T; T's background takes their looks.
    while (panelStack != oldTop) {
        Panel* piece = panelStack;
        // T's background becomes the covering panel's background there, and the covering pixels go
        // into T's image.
        copyPlace(piece, t, piece->source);
        writePieceInto(piece, t);
        popImage();
    }
    // T takes its full contents from D, and D takes the background with the covering panels'
    // looks, which destroying D writes to the screen.
    exchangeImages(t, d);
    t->shown = 0;
    destroyPanel(d);
}

void showPanelAt(Panel* t, int x, int y)
{
    if (t->shown) return;
    const int w = t->x2 - t->x1, h = t->y2 - t->y1;
    const ProtectedRect guard({x, y, x + w, y + h});
    t->x1 = int16_t(x);
    t->y1 = int16_t(y);
    t->x2 = int16_t(x + w);
    t->y2 = int16_t(y + h);
    Panel* d = createPanel(t->rect());
    saveScreenInto(d);
    // T now holds the screen at the new place, covering panels included, and D holds T's contents.
    exchangeImages(t, d);
    Panel* oldTop = collectPieces(t, t->rect());
    // T's image becomes its background: each covering panel's background where it covers T.
    for (Panel* piece = oldTop->prev; piece; piece = piece->prev) {
        fillPieceFrom(piece, t);
        copyPlace(piece, piece->source, t);
    }
    // The covering panels now lie over T; D (T's contents) takes their looks.
    while (panelStack != oldTop) {
        Panel* piece = panelStack;
        // T's contents become the covering panel's background there, and the covering pixels go
        // into D, which destroyPanel then writes to the screen.
        copyPlace(piece, d, piece->source);
        writePieceInto(piece, d);
        popImage();
    }
    destroyPanel(d);
    t->shown = 1;
}

void movePanel(Panel* panel, int x, int y)
{
    if (panel->x1 == x && panel->y1 == y) return;
    if (panel->shown) {
        hidePanel(panel);
        showPanelAt(panel, x, y);
        return;
    }
    // A hidden panel only changes coordinates: (10,10)-(50,30) moved to (100,0) becomes
    // (100,0)-(140,20).
    panel->x2 = int16_t(x + (panel->x2 - panel->x1));
    panel->y2 = int16_t(y + (panel->y2 - panel->y1));
    panel->x1 = int16_t(x);
    panel->y1 = int16_t(y);
}

void raisePanel(Panel* panel, Panel* above)
{
    if (!panel || !above || panel == above || panel->next == above) return;
    const bool wasShown = panel->shown;
    // Hidden before unlinking, since hidePanel finds the covering panels from the panel's place in
    // the stack; it is shown afterwards at the same corner under its new upper neighbours.
    if (wasShown) hidePanel(panel);
    unlinkPanel(panel);
    panel->next = above;
    panel->prev = above->prev;
    if (above->prev) above->prev->next = panel;
    else panelStack = panel;
    above->prev = panel;
    if (wasShown) showPanelAt(panel, panel->x1, panel->y1);
}

Panel* panelAt(int x, int y)
{
    // The comparison is unsigned 16-bit and strict: for a panel (10,10)-(50,30), the point (10,20)
    // is outside and (11,11) inside.
    const uint16_t ux = uint16_t(x), uy = uint16_t(y);
    for (Panel* p = panelStack; p; p = p->next) {
        if (!p->shown) continue;
        if (uint16_t(p->x1) < ux && ux < uint16_t(p->x2) && uint16_t(p->y1) < uy && uy < uint16_t(p->y2)) return p;
    }
    return nullptr;
}

} // namespace toolkit
