#pragma once
// The operations of the panel stack. Every one keeps the invariant of the saved images: for
// every shown panel, its image equals the screen contents of its rectangle as they would be if
// this panel and every panel above it were removed. No panel ever repaints another: uncovering
// and covering are rectangle copies between the screen and the saved images.
#include "toolkit/ScreenRect.h"
#include "toolkit/panels/Panel.h"

namespace toolkit {

// Opens a plain panel over the rectangle, saving what is under it; it becomes panelStack.
void pushImage(const ScreenRect& rect);
// Closes the top panel, putting its saved pixels back at its (possibly changed) rectangle.
void popImage();
// Hides the panel, takes it off the stack and frees it, wherever it lies in the stack.
void closePanel(Panel* panel);

// Takes the panel off the screen; its image then holds its contents. Nothing if hidden.
void hidePanel(Panel* panel);
// Shows a hidden panel with its top-left corner at (x, y), under the panels above it.
void showPanelAt(Panel* panel, int x, int y);
// Moves the panel's top-left corner to (x, y), on the screen when it is shown.
void movePanel(Panel* panel, int x, int y);
// Puts the panel directly above `above` in the stack.
void raisePanel(Panel* panel, Panel* above);

// Between these the caller draws straight onto the screen inside the rectangle, which lies in
// the panel; the parts other panels cover are uncovered meanwhile and covered again at the end,
// with the drawing kept in the covering panels' backgrounds. The pairs nest.
void beginPanelDraw(Panel* panel, const ScreenRect& rect);
void endPanelDraw();

// beginPanelDraw now, endPanelDraw at the end of the scope.
class PanelDrawing {
public:
    PanelDrawing(Panel* panel, const ScreenRect& rect) { beginPanelDraw(panel, rect); }
    ~PanelDrawing() { endPanelDraw(); }
    PanelDrawing(const PanelDrawing&) = delete;
    PanelDrawing& operator=(const PanelDrawing&) = delete;
};

// The topmost shown panel strictly inside whose rectangle the point lies (a frame line does not
// count); none when there is none.
Panel* panelAt(int x, int y);

// --- for the toolkit's own operations --------------------------------------------------------

// A panel record over the rectangle with an image block, shown, movable, not on the stack.
Panel* createPanel(const ScreenRect& rect);
// Puts a shown panel's image on the screen, then frees its image, hit areas, bindings and record.
void destroyPanel(Panel* panel);
void linkOnTop(Panel* panel);
void unlinkPanel(Panel* panel);

// Stacks pieces above the current top for the parts of the shown panels above `panel` that lie
// over the rectangle, made pairwise disjoint, each with an image block; returns the old top (the
// panel directly below the pieces).
Panel* collectPieces(Panel* panel, const ScreenRect& rect);
// The pieces above `oldTop` made pairwise disjoint (used by collectPieces).
void makePiecesDisjoint(Panel* oldTop);

// Exchanges the saved images of two panels of the same size (their contents when the first is
// pinned).
void exchangeImages(Panel* a, Panel* b);

} // namespace toolkit
