#include "toolkit/KeyboardInterrupt.h"

#include "toolkit/HotKey.h"
#include "toolkit/Input.h"
#include "toolkit/KeyCode.h"
#include "toolkit/KeyRing.h"

#include "platform/pc/BiosData.h"
#include "platform/pc/Ports.h"

namespace toolkit {

namespace {

constexpr uint16_t keyboardData = 0x60;
constexpr uint16_t systemControl = 0x61;
constexpr uint16_t interruptController = 0x20;
constexpr uint8_t endOfInterrupt = 0x20;

// Tells the keyboard the code was taken (strobe bit 7 of port 61h) and ends the interrupt.
void acknowledgeKey()
{
    const uint8_t control = pc::inportb(systemControl);
    pc::outportb(systemControl, uint8_t(control | 0x80));
    pc::outportb(systemControl, control);
    pc::outportb(interruptController, endOfInterrupt);
}

void passToBios()
{
    if (savedVectors.keyboard) savedVectors.keyboard();
}

// A key that matched a hot key; the toolkit takes it whatever becomes of it.
void handleHotKey(HotKey& hotKey, uint8_t raw, uint8_t make)
{
    const bool release = raw & releaseBit;
    const bool releaseRecord = keyScanCode(hotKey.key) & releaseBit;
    uint8_t& down = inputState.keyDown[make];

    if (hotKey.handler && keyScanCode(hotKey.key) == raw) {
        // The handler's answer only says whether the key now counts as down.
        if ((!down || hotKey.repeat) && hotKey.handler()) down = release ? 0 : 1;
        return;
    }
    if (release && !releaseRecord) {
        // The release of a key whose press record matched: it is up again.
        down = 0;
        return;
    }
    if (down && !hotKey.repeat && !releaseRecord) return;  // auto-repeat, ignored
    down = releaseRecord ? 0 : 1;
    putKeyCode(hotKey.key);
}

} // namespace

void keyboardInterrupt()
{
    const uint8_t raw = pc::inportb(keyboardData);
    const uint8_t make = raw & uint8_t(~releaseBit);
    const uint8_t shifts = pc::peekBiosData(pc::biosdata::shiftState);

    bool taken = false;
    if (HotKey* hotKey = findHotKey(raw, shifts)) {
        handleHotKey(*hotKey, raw, make);
        taken = true;
    } else {
        // A key that is let go is up, whichever record saw its press: a hot key pressed with a
        // shift key that was let go first would otherwise stay down for good.
        if (raw & releaseBit) inputState.keyDown[make] = 0;
        if (inputState.emulation) taken = emulatePointerKey(raw);
    }

    if (taken)
        acknowledgeKey();
    else
        passToBios();
}

} // namespace toolkit
