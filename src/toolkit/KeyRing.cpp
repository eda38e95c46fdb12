/*
 * Keeps key codes in a fixed ring: putKeyCode writes at writePos and takeKey reads at readPos.
 * Equal positions mean empty, so one slot stays unused and the ring holds slotCount - 1 codes.
 */
#include "toolkit/KeyRing.h"

#include "toolkit/Input.h"

#include "platform/pc/EventPump.h"

namespace toolkit {

namespace {
uint8_t nextSlot(uint8_t pos) { return uint8_t((pos + 1) % KeyRing::slotCount); }

uint16_t takeKey()
{
    if (keyRing.readPos == keyRing.writePos) return 0;
    const uint16_t code = keyRing.slots[keyRing.readPos];
    keyRing.readPos = nextSlot(keyRing.readPos);
    return code;
}
} // namespace

void clearKeyRing()
{
    keyRing.readPos = 0;
    keyRing.writePos = 0;
}

void putKeyCode(uint16_t code)
{
    const uint8_t next = nextSlot(keyRing.writePos);
    if (next == keyRing.readPos) return;  // full: the newest code is dropped
    keyRing.slots[keyRing.writePos] = code;
    keyRing.writePos = next;
}

uint16_t readKey()
{
    // Pumps events first, so codes queued by the interrupt routines are already in the ring.
    pc::pollInput();
    return takeKey();
}

bool keyWaiting()
{
    pc::pollInput();
    return keyRing.readPos != keyRing.writePos;
}

} // namespace toolkit
