/*
 * Keeps the hot-key list in hotKeys sorted by key code, largest first. It inserts and unlinks
 * through a pointer to the link, so the list head needs no special case. findHotKey walks the list
 * in that order.
 */
#include "toolkit/HotKey.h"

#include "toolkit/Input.h"
#include "toolkit/KeyCode.h"

namespace toolkit {

void addHotKey(uint16_t key, bool repeat, HotKeyHandler handler)
{
    HotKey** link = &hotKeys;
    while (*link && (*link)->key > key) link = &(*link)->next;
    *link = new HotKey{*link, repeat, key, handler};
}

void removeHotKey(uint16_t key)
{
    for (HotKey** link = &hotKeys; *link; link = &(*link)->next) {
        if ((*link)->key == key) {
            HotKey* gone = *link;
            *link = gone->next;
            delete gone;
            return;
        }
    }
}

HotKey* findHotKey(uint8_t scanCode, uint8_t shiftState)
{
    // With the release bit cleared, a hot key on the make code also matches the key's release.
    const uint8_t make = scanCode & uint8_t(~releaseBit);
    for (HotKey* h = hotKeys; h; h = h->next) {
        if (h->mainLoopOnly && !inputState.mainLoopWaiting) continue;
        const uint8_t code = keyScanCode(h->key);
        const uint8_t mask = keyShifts(h->key);
        if ((code == make || code == scanCode) && (shiftState & mask) == mask) return h;
    }
    return nullptr;
}

void removeAllHotKeys()
{
    while (hotKeys) {
        HotKey* gone = hotKeys;
        hotKeys = gone->next;
        delete gone;
    }
}

} // namespace toolkit
