#pragma once
// The library's one global state: the open device, its driver, and the drawing settings that
// the state operations change and the figures read. Internal to the library.
#include "platform/graphics/Graphics.h"

#include <cstdint>
#include <memory>

namespace gfx::detail {

// An absolute clip rectangle on the device, inclusive ends; empty when x1 > x2 or y1 > y2.
struct ClipRect {
    int x1, y1, x2, y2;
};

struct GraphState {
    std::unique_ptr<Device> device;
    DriverImage* image = nullptr;
    int lastError = graphicsOk;

    int driver = 0;
    int mode = 0;

    ViewSettings viewport{0, 0, 0, 0, 1};
    int colour = 15;
    int background = 0;
    WriteMode writeMode = WriteMode::copy;
    int lineStyle = solidLine;
    uint16_t linePattern = 0xFFFF;
    int thickness = thinLines;
    int fillStyle = solidFill;
    int fillColour = 15;
    uint8_t userFill[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    int justifyH = leftText;
    int justifyV = topText;
    int cpX = 0;  // current position, relative to the viewport
    int cpY = 0;
    int palette[16] = {};
    int defaultPalette[16] = {};
    // Figures write a one-bit device's rows directly; off, every dot goes through the device.
    bool directDots = true;
    // While set, figures write only the dots it does not cover yet, and cover them (setcoverage).
    Coverage* coverage = nullptr;
};

// The state itself, initialised before any code runs (no order of start-up to mind), read
// inline: every figure and setting goes through it.
extern GraphState theState;
inline GraphState& state() { return theState; }

// Whether graphics is open; when not, records errorNotInitialised and answers false.
bool ready();

// The clip rectangle of the current viewport (the whole device when clipping is off).
ClipRect clipRect();

// The current viewport's origin on the device.
inline int originX() { return state().viewport.left; }
inline int originY() { return state().viewport.top; }

// The 8 pattern rows of the current fill style.
const uint8_t* fillRows();

} // namespace gfx::detail
