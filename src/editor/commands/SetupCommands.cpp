// The Setup menu's GRID, PIN and TRACE: the grid and snap spacing, the default pin and the
// default trace width, each set in a dialog of down and up buttons between 0 and 100.
#include "editor/commands/Commands.h"

#include "board/PinItem.h"
#include "board/TraceItem.h"
#include "views/PromptLine.h"
#include "editor/commands/SettingDialog.h"
#include "platform/graphics/Graphics.h"
#include "views/ViewWindow.h"

namespace editor {

using board::defaultPin;
using board::defaultTraceWidth;
using views::gridSpacing;
using views::showMessage;
using views::snapSpacing;

uint16_t setupGrid(toolkit::Panel*, toolkit::HitArea*)
{
    // The rows start from the current globals, cast to the unsigned values the dialog steps.
    SettingRow rows[2] = {{"Grid Spacing", static_cast<uint16_t>(gridSpacing)},
                          {"Snap Spacing", static_cast<uint16_t>(snapSpacing)}};
    // A lambda without captures converts to the plain function pointer runSettingDialog takes as
    // store.
    runSettingDialog(100, 100, rows, 2, [](const SettingRow* set) {
        gridSpacing = static_cast<int16_t>(set[0].value);
        snapSpacing = static_cast<int16_t>(set[1].value);
    });
    return 0;
}

uint16_t setupPin(toolkit::Panel*, toolkit::HitArea*)
{
    SettingRow rows[2] = {{"Outside Diameter", static_cast<uint16_t>(defaultPin.outerX)},
                          {"Inside Diameter", static_cast<uint16_t>(defaultPin.inner)}};
    runSettingDialog(100, 100, rows, 2, [](const SettingRow* set) {
        // Equal diameters are allowed. A refusal stores neither value, so both defaults stay as
        // they were.
        if (set[0].value < set[1].value) {
            showMessage("Inside Radius must be less or equal to Outside Radius.");
            return;
        }
        // The one outside value sets both outerX and outerY, though the dialog started from outerX
        // alone.
        defaultPin.outerX = defaultPin.outerY = static_cast<int16_t>(set[0].value);
        defaultPin.inner = static_cast<int16_t>(set[1].value);
    });
    return 0;
}

uint16_t setupTrace(toolkit::Panel*, toolkit::HitArea*)
{
    SettingRow rows[1] = {{"Trace Width", static_cast<uint16_t>(defaultTraceWidth)}};
    // Trace Width is a single row, and its dialog is placed at a quarter of the screen's size.
    runSettingDialog(gfx::getmaxx() / 4, gfx::getmaxy() / 4, rows, 1, [](const SettingRow* set) {
        defaultTraceWidth = static_cast<int16_t>(set[0].value);
    });
    return 0;
}

} // namespace editor
