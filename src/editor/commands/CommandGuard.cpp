/*
 * Keeps a 512 KiB block allocated while commands succeed, so memory can be freed when one fails.
 * commandOutOfMemory frees that block, closes the panels the failed command opened, resets the
 * drawing mode and the pointer's emulation, limits and shape, redraws the current view with the
 * pointer hidden, and then shows the pointer and the message.
 */
#include "editor/commands/CommandGuard.h"

#include "platform/graphics/Graphics.h"
#include "toolkit/CursorGuards.h"
#include "toolkit/Input.h"
#include "toolkit/PointerShapes.h"
#include "toolkit/panels/PanelStack.h"
#include "views/PromptLine.h"
#include "views/Redraw.h"
#include "views/ViewWindow.h"

#include <cstddef>
#include <memory>

namespace editor {

using views::currentView;
using views::redrawView;
using views::showMessage;
using views::showPrompt;

namespace {

constexpr std::size_t reserveSize = 512 * 1024;
std::unique_ptr<char[]> memoryReserve;

}  // namespace

int panelCount()
{
    int count = 0;
    for (const toolkit::Panel* p = toolkit::panelStack; p; p = p->next) ++count;
    return count;
}

void keepMemoryReserve()
{
    // The allocation uses nothrow: when memory is short the reserve stays null, and a later call
    // tries again.
    if (!memoryReserve) memoryReserve.reset(new (std::nothrow) char[reserveSize]);
}

void commandOutOfMemory(int panelsBefore)
{
    using namespace toolkit;
    memoryReserve.reset();
    // The prompt line first: it forgets its own panel as it closes it.
    showPrompt("");
    // Closes the top panel while more panels remain than there were before the command, or until
    // the stack is empty. With 5 panels now and 3 before, two are closed.
    for (int count = panelCount(); count > panelsBefore && panelStack; --count) closePanel(panelStack);
    gfx::setwritemode(0);
    setPointerEmulation(true);
    setPointerLimits(wholeScreen());
    setCursorShape(arrowShape);
    if (currentView) {
        const HiddenPointer hidden;
        redrawView(*currentView);
    }
    // The pointer in sight again, however the command left it.
    showCursor();
    showMessage("Out of memory.");
}

} // namespace editor
