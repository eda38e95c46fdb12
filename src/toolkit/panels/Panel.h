#pragma once
// The panel records of the toolkit. Everything the toolkit puts on the screen above the desktop
// is a Panel: a screen rectangle on one stack, panelStack, ordered from the topmost panel down,
// with a saved image. While a panel is shown its image holds what the screen would show in its
// rectangle if this panel and every panel above it were removed (its background); while it is
// hidden the image holds the panel's own contents. Panels carry hit areas (clickable rectangles)
// and key bindings. All coordinates are screen pixels with inclusive ends.
#include "toolkit/ScreenRect.h"
#include "toolkit/panels/PanelMemory.h"

#include <cstdint>

namespace toolkit {

struct Panel;
struct HitArea;

// Handlers of hit areas, and the move and resize routines of a panel: called with the panel and
// the hit area (or a hit-area-shaped record, or none); the result is ignored.
using HitAreaHandler = uint16_t (*)(Panel* panel, HitArea* area);
// Handlers of key bindings: (binding panel, binding data) for a binding with a panel, (panel and
// hit area under the pointer) for a global one.
using KeyHandler = uint16_t (*)(Panel* panel, void* data);

struct HitArea {
    HitArea* next = nullptr;        // next (older) hit area of the panel
    uint16_t id = 0;                // 1 for the first area added to the panel, and so on
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // relative to the panel's top-left corner
    uint8_t active = 0;             // only active areas are found by hitAreaAt
    HitAreaHandler handler = nullptr;
    uint8_t anyButtons = 0;         // run whenever the pointer is over it, pressed or not

    ScreenRect rect() const { return {x1, y1, x2, y2}; }  // relative to the panel
};

struct KeyBinding {
    KeyBinding* next = nullptr;     // each list is sorted by key code, largest first
    uint16_t key = 0;               // key code; 0 binds ordinary keystrokes in the BIOS buffer
    KeyHandler handler = nullptr;
    Panel* panel = nullptr;         // the key works only while this panel is shown and enabled
    void* data = nullptr;           // passed to the handler
};

struct Panel {
    Panel* prev = nullptr;          // directly above (none for the top)
    Panel* next = nullptr;          // directly below (none for the bottom)
    uint16_t stamp = 0;             // written by the menu loop to recognise the panel later
    uint8_t drawing = 0;            // the real top while pieces are stacked above it for drawing
    uint16_t drawDepth = 0;         // nesting of beginPanelDraw on this panel
    uint8_t cursorWas = 0;          // protectRect's result at beginPanelDraw
    uint16_t disabled = 0;          // non-zero: the panel ignores pointer and keys
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    uint32_t imageSize = 0;         // bytes of the saved image
    ArenaAddress image = nullAddress; // saved image, or none; reached through PanelImage only
    uint8_t pinned = 0;             // never paged out; hide and show exchange contents
    uint8_t locked = 0;             // the toolkit is reading or writing the image
    uint8_t pagedOut = 0;           // the image lives in the store under vmHandle
    uint32_t vmHandle = 0;
    uint8_t movable = 0;            // dragPanel may move the panel
    HitAreaHandler onMoved = nullptr;   // called by dragPanel instead of moving the panel
    int16_t dragMinX = 0, dragMinY = 0, dragMaxX = 0, dragMaxY = 0;
    int16_t minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
    HitAreaHandler onResize = nullptr;  // called after a resize with (panel, none)
    Panel* source = nullptr;        // for a piece: the panel whose area the piece stands for
    uint8_t shown = 0;              // the panel is on the screen
    Panel* owner = nullptr;         // for a pull-down menu: the panel and area that opened it
    HitArea* ownerArea = nullptr;
    KeyBinding* keyBindings = nullptr;  // the panel's own key bindings
    HitArea* hitAreas = nullptr;    // newest first
    uint16_t hitAreaCount = 0;      // number of hit areas added so far

    int width() const { return x2 - x1; }
    int height() const { return y2 - y1; }
    ScreenRect rect() const { return {x1, y1, x2, y2}; }
};


// --- the panels' global records -------------------------------------------------------------
extern Panel* panelStack;           // the top panel
extern KeyBinding* keyBindings;     // the global key bindings, largest key first

// Forgets every panel and binding without touching the screen or the memory (for a fresh start).
void resetPanelGlobals();

} // namespace toolkit
