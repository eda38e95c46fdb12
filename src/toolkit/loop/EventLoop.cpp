/*
 * Runs one pass of the main loop. Each pass reads the pointer, polls for a break, raises a clicked
 * panel that is covered, then routes one thing to a handler: a key left in the BIOS buffer, a
 * pointer action, or a key from the key ring. HandlerRunning clears the mainLoopWaiting flag
 * around each handler call and restores it. refusalBeep and clockSecond wrap the speaker and the
 * millisecond clock.
 */
#include "toolkit/loop/EventLoop.h"

#include "platform/pc/BiosKeyboard.h"
#include "platform/pc/Clock.h"
#include "platform/pc/Speaker.h"
#include "toolkit/BreakHandling.h"
#include "toolkit/Cursor.h"
#include "toolkit/Input.h"
#include "toolkit/KeyRing.h"
#include "toolkit/panels/Dragging.h"
#include "toolkit/panels/HitAreas.h"
#include "toolkit/panels/KeyBindings.h"
#include "toolkit/panels/PanelMemory.h"
#include "toolkit/panels/PanelStack.h"

namespace toolkit {

namespace {
constexpr unsigned beepHertz = 500;
constexpr unsigned beepMilliseconds = 25;

// While a handler runs the main loop does not wait: its own keys go on to the BIOS.
class HandlerRunning {
public:
    // The flag is saved on entry and restored on exit, so a nested handler gives back its caller's
    // value.
    HandlerRunning() : waiting_(inputState.mainLoopWaiting) { inputState.mainLoopWaiting = 0; }
    ~HandlerRunning() { inputState.mainLoopWaiting = waiting_; }
    HandlerRunning(const HandlerRunning&) = delete;
    HandlerRunning& operator=(const HandlerRunning&) = delete;

private:
    uint8_t waiting_;
};

bool someShownPanelAbove(const Panel* panel)
{
    // Walks the prev links; any shown panel found there makes a click raise this one.
    for (const Panel* p = panel->prev; p; p = p->prev)
        if (p->shown) return true;
    return false;
}
} // namespace

void refusalBeep()
{
    pc::sound(beepHertz);
    pc::delay(beepMilliseconds);
    pc::nosound();
}

// For example, 125,300 ms gives 125 seconds, and 125 mod 60 is 5.
int clockSecond() { return int(pc::milliseconds() / 1000 % 60); }

void runKeyBinding(KeyBinding* binding, Panel* under, HitArea* area)
{
    if (binding->panel) {
        if (binding->panel->shown && !binding->panel->disabled && binding->handler)
            binding->handler(binding->panel, binding->data);
        else
            refusalBeep();
    } else if (binding->handler) {
        binding->handler(under, area);
    }
}

uint16_t dispatchEvent()
{
    // Cleared on each pass, so handlers can tell a key (nonzero) from a pointer action.
    inputState.lastKey = 0;
    int16_t x, y;
    const uint16_t buttons = readPointer(x, y);
    pollBreak();

    Panel* panel = panelAt(x, y);
    if (panel && panel->disabled) panel = nullptr;
    if (inputState.clickToRaise && buttons && panel && someShownPanelAbove(panel))
        raisePanel(panel, panelStack);

    if (pc::bioskey(1) != 0) {
        // A key still in the BIOS buffer is looked up as key 0. Without a binding, every buffered
        // key is discarded.
        KeyBinding* binding = findKeyBinding(panel, 0);
        HitArea* area = panel ? hitAreaAt(panel, x, y) : nullptr;
        if (!binding) {
            while (pc::bioskey(1) != 0) pc::bioskey(0);
        } else if (binding->panel) {
            const HandlerRunning running;
            // Here only shown is checked, and a hidden bound panel is skipped without a beep.
            if (binding->panel->shown && binding->handler) binding->handler(binding->panel, binding->data);
        } else if (binding->handler) {
            const HandlerRunning running;
            binding->handler(panel, area);
        }
        return 0;
    }

    // With no key in the ring, the pass handles the pointer: the right button drags, otherwise the
    // area's handler runs for the left button, or for any button when the area accepts all
    // buttons.
    if (!keyWaiting()) {
        if (!panel) return 0;
        HitArea* area = hitAreaAt(panel, x, y);
        if (buttons == mouseButton::right) {
            const HandlerRunning running;
            dragPanel(x, y);
            return 0;
        }
        if (area && area->handler && (area->anyButtons || buttons == mouseButton::left)) {
            const HandlerRunning running;
            area->handler(panel, area);
            // Keys queued while the handler ran are dropped.
            clearKeyRing();
        }
        return 0;
    }

    const uint16_t key = readKey();
    inputState.lastKey = key;
    KeyBinding* binding = findKeyBinding(panel, key);
    HitArea* area = panel ? hitAreaAt(panel, x, y) : nullptr;
    if (!binding) return 0;
    const HandlerRunning running;
    // Only bindings tied to a panel clear the key ring after running.
    if (binding->panel) {
        runKeyBinding(binding, panel, area);
        clearKeyRing();
    } else {
        runKeyBinding(binding, panel, area);
    }
    return 0;
}

void runEventLoop()
{
    showCursor();
    inputState.mainLoopWaiting = 1;
    for (;;) dispatchEvent();
}

} // namespace toolkit
