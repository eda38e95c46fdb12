#pragma once
// Hot keys: the keys the keyboard interrupt takes for the toolkit instead of passing them to the
// BIOS. The list is sorted by key code, largest first, so that a code with more shift keys in
// its mask is tried before the same key with fewer.
#include <cstdint>

namespace toolkit {

// Called from the keyboard interrupt; non-zero when it handled the key. It must not wait for
// input.
using HotKeyHandler = uint8_t (*)();

struct HotKey {
    HotKey* next = nullptr;
    bool repeat = false;   // auto-repeated presses are passed on as well
    uint16_t key = 0;      // key code (KeyCode.h)
    HotKeyHandler handler = nullptr;  // none: the code is queued in the key ring
    // Taken only while the main loop waits between handlers; inside a menu, a dialog or a
    // command the key goes on to the BIOS as though there were no hot key.
    bool mainLoopOnly = false;
};

// Inserts a hot key before the first record whose code is not larger.
void addHotKey(uint16_t key, bool repeat, HotKeyHandler handler);
// Unlinks and frees the first record with that code; nothing when there is none.
void removeHotKey(uint16_t key);
// The first hot key whose scan code is the make code or the raw code of `scanCode` and whose
// shift mask is fully held in `shiftState`, leaving out the main loop's own keys while it does
// not wait; none when nothing matches.
HotKey* findHotKey(uint8_t scanCode, uint8_t shiftState);
// Frees every hot key.
void removeAllHotKeys();

} // namespace toolkit
