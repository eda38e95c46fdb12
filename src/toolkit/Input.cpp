/*
 * Defines the input side's global records with their start values, a reset that also frees the hot
 * keys and empties the key ring, and two small accessors on inputState.
 */
#include "toolkit/Input.h"

#include "platform/pc/EventPump.h"

namespace toolkit {

InputState inputState;
KeyRing keyRing;
HotKey* hotKeys = nullptr;
CommandLine commandLine;
SavedVectors savedVectors;
bool protectHoldsLock = false;
bool pointerMoveMissed = false;

void resetInputGlobals()
{
    inputState = InputState{};
    removeAllHotKeys();
    clearKeyRing();
    commandLine = CommandLine{};
    savedVectors = SavedVectors{};
    protectHoldsLock = false;
    pointerMoveMissed = false;
}

uint16_t readPointer(int16_t& x, int16_t& y)
{
    // Polled first so that the values read reflect pending events.
    pc::pollInput();
    x = inputState.x;
    y = inputState.y;
    return inputState.buttons;
}

void setPointerEmulation(bool on) { inputState.emulation = on ? 1 : 0; }

} // namespace toolkit
