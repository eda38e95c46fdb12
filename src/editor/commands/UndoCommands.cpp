// Undo and redo: every command that changes the board records its changes as one step of the
// board's history (LINE and TRACE one step per chain); Ctrl+Z takes the last step back and Ctrl+Y
// or Ctrl+Shift+Z makes it again. The keys work from the main loop only: inside a menu, a dialog
// or a running command they do what they did before.
#include "editor/commands/Commands.h"

#include "board/BoardHistory.h"
#include "board/ItemList.h"
#include "views/PromptLine.h"
#include "platform/pc/ScanCodes.h"
#include "toolkit/KeyCode.h"
#include "toolkit/panels/KeyBindings.h"
#include "views/Redraw.h"
#include "views/ViewWindow.h"

namespace editor {

using board::boardHistory;
using board::boardList;
using views::currentView;
using views::redrawView;
using views::showPrompt;

namespace {

// The step went back or forth: the current view shows the board anew, then the prompt line says
// what happened. The line is closed first, so that the view is drawn with nothing over it.
void showStep(const char* done, const char* name, const char* none)
{
    showPrompt("");
    if (!name) {
        showPrompt("%s", none);
        return;
    }
    if (currentView) redrawView(*currentView);
    showPrompt("%s: %s", done, name);
}

}  // namespace

uint16_t undoChange(toolkit::Panel*, void*)
{
    showStep("Undo", boardHistory.undo(), "Nothing to undo.");
    return 0;
}

uint16_t redoChange(toolkit::Panel*, void*)
{
    showStep("Redo", boardHistory.redo(), "Nothing to redo.");
    return 0;
}

void useBoardHistory()
{
    using namespace toolkit;
    boardList.setHistory(&boardHistory);
    addMainLoopKeyBinding(keyCode(pc::scan::z, shiftmask::ctrl), undoChange);
    addMainLoopKeyBinding(keyCode(pc::scan::y, shiftmask::ctrl), redoChange);
    // With either Shift key: bindings with more shift keys are tried first.
    addMainLoopKeyBinding(keyCode(pc::scan::z, shiftmask::ctrl | shiftmask::leftShift), redoChange);
    addMainLoopKeyBinding(keyCode(pc::scan::z, shiftmask::ctrl | shiftmask::rightShift), redoChange);
}

} // namespace editor
