#pragma once
// Key bindings: a key code and a handler, in the global list (sorted by key code, largest
// first) or in a panel's own list. A binding of a non-zero code also makes the keyboard
// interrupt queue that code, through a hot key of the same code.
#include "toolkit/panels/Panel.h"

namespace toolkit {

// Makes a binding with the panel (or none), data, key and handler and inserts it into the global
// list before the first binding whose key is not larger.
void addKeyBinding(Panel* panel, void* data, uint16_t key, bool repeat, KeyHandler handler);
// A global binding that only the main loop runs, and only from its own wait: its key is taken
// from the keyboard while the main loop waits between handlers, and inside a menu, a dialog or a
// running command goes on to the BIOS as it would without the binding.
void addMainLoopKeyBinding(uint16_t key, KeyHandler handler);
// The first binding with the key in the panel's own list (when a panel is given), then in the
// global list.
KeyBinding* findKeyBinding(Panel* panel, uint16_t key);
// Removes the first binding of the panel's own list (the global list when none) whose key is
// `key` or whose handler is `handler` (no handler matches a binding without one).
void removeKeyBinding(Panel* panel, uint16_t key, KeyHandler handler);

} // namespace toolkit
