/*
 * Keeps the key bindings. addKeyBinding inserts into the global list in descending key order and
 * registers a hot key for a non-zero code, and removeKeyBinding undoes both. findKeyBinding
 * prefers a panel's own list over the global one.
 */
#include "toolkit/panels/KeyBindings.h"

#include "toolkit/HotKey.h"
#include "toolkit/Input.h"

namespace toolkit {

void addKeyBinding(Panel* panel, void* data, uint16_t key, bool repeat, KeyHandler handler)
{
    KeyBinding* b = newRecord<KeyBinding>();
    b->panel = panel;
    b->data = data;
    b->key = key;
    b->handler = handler;
    KeyBinding* before = nullptr;
    // before ends on the last binding with a larger key, so the new one goes ahead of equal keys:
    // adding 20 to 30, 20, 10 gives 30, 20 (new), 20, 10, and findKeyBinding then finds the
    // newest.
    for (KeyBinding* k = keyBindings; k && k->key > key; k = k->next) before = k;
    b->next = before ? before->next : keyBindings;
    if (before) before->next = b;
    else keyBindings = b;
    if (key != 0) addHotKey(key, repeat, nullptr);
}

void addMainLoopKeyBinding(uint16_t key, KeyHandler handler)
{
    addKeyBinding(nullptr, nullptr, key, false, handler);
    // Every hot key of this code is marked, including one made by another binding of the same key.
    for (HotKey* h = hotKeys; h; h = h->next)
        if (h->key == key) h->mainLoopOnly = true;
}

KeyBinding* findKeyBinding(Panel* panel, uint16_t key)
{
    if (panel)
        for (KeyBinding* b = panel->keyBindings; b; b = b->next)
            if (b->key == key) return b;
    for (KeyBinding* b = keyBindings; b; b = b->next)
        if (b->key == key) return b;
    return nullptr;
}

void removeKeyBinding(Panel* panel, uint16_t key, KeyHandler handler)
{
    KeyBinding* before = nullptr;
    for (KeyBinding* b = panel ? panel->keyBindings : keyBindings; b; before = b, b = b->next) {
        if (b->key != key && b->handler != handler) continue;
        if (before) before->next = b->next;
        else if (panel) panel->keyBindings = b->next;
        else keyBindings = b->next;
        if (b->key != 0) removeHotKey(b->key);
        deleteRecord(b);
        return;
    }
}

} // namespace toolkit
