#pragma once
// The one place where a command's failure for want of memory is caught: every menu item's command
// runs inside `guarded`, so that no std::bad_alloc ends the program. The items the command made
// before stay on the board, whole and drawn; the editor goes on after the message box "Out of
// memory.", and the board can still be saved: a reserve of memory kept while commands succeed is
// given back when one fails, so that the next command (SAVE PCB above all) has room to run.
#include "toolkit/panels/Panel.h"

#include <cstdint>
#include <new>

namespace editor {

// Counts the panels on the stack, to know which ones a command opened.
int panelCount();

// Takes the reserve (at the start, and again after a command that ended well when it was given
// back and memory allows).
void keepMemoryReserve();

// Gives the reserve back and tidies up after a command stopped for want of memory: closes the
// panels it left open above the `panelsBefore` there were when it started, shows the current view
// anew (without a rubber band or a highlight it left) and shows the message.
void commandOutOfMemory(int panelsBefore);

template <toolkit::HitAreaHandler command>
uint16_t guarded(toolkit::Panel* panel, toolkit::HitArea* area)
{
    const int panelsBefore = panelCount();
    try {
        const uint16_t result = command(panel, area);
        keepMemoryReserve();
        return result;
    } catch (const std::bad_alloc&) {
        commandOutOfMemory(panelsBefore);
        return 0;
    }
}

} // namespace editor
