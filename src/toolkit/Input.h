#pragma once
// The toolkit's input state: the one InputState that the keyboard interrupt, the mouse event
// routine and the break handler write and the rest of the program reads, with the key ring and
// the hot-key list beside it. All coordinates are screen pixels.
#include "toolkit/HotKey.h"
#include "toolkit/KeyRing.h"
#include "toolkit/PointerShapes.h"

#include "platform/pc/Vectors.h"

#include <array>
#include <cstdint>

namespace toolkit {

// Run once by pollBreak after Ctrl-Break or Ctrl-C, called like a handler with two null pointers.
using BreakAction = uint16_t (*)(void*, void*);

namespace mouseButton {
inline constexpr uint16_t left = 0x01;
inline constexpr uint16_t right = 0x02;
} // namespace mouseButton

namespace pointerEvent {
inline constexpr uint16_t moved = 0x01;
inline constexpr uint16_t leftPressed = 0x02;
inline constexpr uint16_t leftReleased = 0x04;
inline constexpr uint16_t rightPressed = 0x08;
inline constexpr uint16_t rightReleased = 0x10;
inline constexpr uint16_t anyButton = 0x1E;
} // namespace pointerEvent

struct InputState {
    int16_t x = 319, y = 174;        // pointer position
    uint16_t buttons = 0;            // bit 0 left down, bit 1 right down
    uint16_t prevButtons = 0;        // buttons before the latest mouse-driver report
    uint16_t lastEvent = 0;          // pointerEvent bits of the latest report
    int16_t xMin = 0, yMin = 0, xMax = 639, yMax = 349;  // pointer limits, inclusive
    uint8_t emulation = 1;           // the keyboard drives the pointer
    uint16_t hStep = 12, vStep = 8;  // step of the cursor keys
    uint16_t fineHStep = 2, fineVStep = 1;  // step while a Shift key is held
    uint8_t mousePresent = 0;        // a mouse driver is in use
    uint8_t cursorShown = 0;         // the pointer is drawn on the screen
    uint8_t cursorLock = 0;          // the pointer is being moved or drawn near; interrupt
                                     // routines must not move it
    uint16_t protectDepth = 0;       // nesting depth of protectRect
    CursorShape cursorShape = arrowShape;
    uint16_t cursorColour = 15;
    // Per make code: the key is held down (kept for keys that match a hot key). Indexed by the
    // make code itself; entry 0 takes the overrun code some keyboards send.
    std::array<uint8_t, 128> keyDown{};
    uint16_t lastKey = 0;            // key code the main loop took last, 0 when not a key event
    uint8_t breakSeen = 0;           // Ctrl-Break or Ctrl-C was pressed; never cleared
    BreakAction breakAction = nullptr;
    uint8_t pressTracking = 1;       // dialogs give press feedback
    uint8_t clickToRaise = 0;        // a click on a covered panel raises it first
    uint8_t mainLoopWaiting = 0;     // the main loop is between handlers: its own keys are live
};

// The program's command line as the run time keeps it; the editor's main routine records it
// before the toolkit starts, and startInput scans (and edits) it.
struct CommandLine {
    int argc = 0;
    char** argv = nullptr;
};

// The interrupt vectors the toolkit took over, as they were before: the keyboard interrupt
// passes the keys it does not take to the first, and stopInput puts all three back.
struct SavedVectors {
    pc::InterruptRoutine keyboard = nullptr;
    pc::InterruptRoutine ctrlBreak = nullptr;
    pc::InterruptRoutine ctrlC = nullptr;
    bool taken = false;
};

// --- the input side's global records --------------------------------------------------------
extern InputState inputState;
extern KeyRing keyRing;
extern HotKey* hotKeys;  // sorted by key code, largest first
extern CommandLine commandLine;
extern SavedVectors savedVectors;
// protectRect took cursorLock at the outermost level, so unprotectRect gives it back.
extern bool protectHoldsLock;
// A pointer move was reported while cursorLock was held and so not made; releaseCursorLock
// catches up with the mouse driver's position.
extern bool pointerMoveMissed;

// Every record above back to its start value, the hot-key list emptied (tests, between cases).
void resetInputGlobals();

// Copies the pointer position and returns the buttons. An input poll: the keyboard and mouse
// routines run first, so spinning on it sees the pointer move.
uint16_t readPointer(int16_t& x, int16_t& y);

// Turns the keyboard's control of the pointer on or off (text entry turns it off so that the
// cursor keys reach it).
void setPointerEmulation(bool on);

} // namespace toolkit
