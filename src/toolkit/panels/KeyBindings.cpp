#include "toolkit/panels/KeyBindings.h"

#include "toolkit/HotKey.h"

namespace toolkit {

void addKeyBinding(Panel* panel, void* data, uint16_t key, bool repeat, KeyHandler handler)
{
    KeyBinding* b = newRecord<KeyBinding>();
    b->panel = panel;
    b->data = data;
    b->key = key;
    b->handler = handler;
    KeyBinding** link = &keyBindings;
    while (*link && (*link)->key > key) link = &(*link)->next;
    b->next = *link;
    *link = b;
    if (key != 0) addHotKey(key, repeat, nullptr);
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
    KeyBinding** link = panel ? &panel->keyBindings : &keyBindings;
    for (; *link; link = &(*link)->next) {
        KeyBinding* b = *link;
        if (b->key != key && b->handler != handler) continue;
        *link = b->next;
        if (b->key != 0) removeHotKey(b->key);
        deleteRecord(b);
        return;
    }
}

} // namespace toolkit
