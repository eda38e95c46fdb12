#pragma once
// The frame of the editor's dialogs (GRID, PIN, TRACE, LAYERS, the text dialog, DIRECTORIES): a
// white framed panel with OK (id 1) and CANCEL (id 2) side by side near its bottom and the pointer
// put over it, stepper buttons (a framed arrow on each side of a value), fields, and the loop that
// runs until OK or CANCEL. The pointer is hidden while the dialog draws and shown while the user
// answers; the dialog is closed when the object goes.
#include "toolkit/CursorGuards.h"
#include "toolkit/ScreenRect.h"

#include <cstdint>
#include <functional>

namespace toolkit {
struct Panel;
}

namespace editor {

class EditorDialog {
public:
    // The dialog over the screen rectangle, OK and CANCEL at `buttonsTop` (relative to the
    // dialog), OK's left edge at `okLeft`, CANCEL's at 33.
    EditorDialog(const toolkit::ScreenRect& rect, int buttonsTop, int okLeft = 80);
    ~EditorDialog();
    EditorDialog(const EditorDialog&) = delete;
    EditorDialog& operator=(const EditorDialog&) = delete;

    toolkit::Panel* panel() const { return panel_; }
    // The dialog's top-left corner on the screen.
    int x() const;
    int y() const;

    // A frame relative to the dialog, filled white.
    void addFrame(const toolkit::ScreenRect& rect) const;
    // An active hit area relative to the dialog (left button); its id, the next one in turn.
    uint16_t addArea(const toolkit::ScreenRect& rect) const;
    // A stepper button: a frame 31 by 20 at (left, top) with the icon at (left + iconLeft, top + 2),
    // its hit area 29 by 18.
    uint16_t addStepButton(int left, int top, const uint8_t* icon, int iconLeft = 3) const;
    // A row of the setting dialogs at `top`: the down button at 15 (its id returned; up is the
    // next), the value's box from 50 to 95 (centred on 72), the up button at 99.
    uint16_t addStepperRow(int top) const;

    // Polls until OK or CANCEL is chosen, the pointer shown; any other area's id goes to `step`,
    // with the pointer hidden while it draws. True for OK.
    bool run(const std::function<void(uint16_t id)>& step = nullptr) const;

private:
    toolkit::HiddenPointer hidden_;  // first made, last gone: the pointer comes back after the close
    toolkit::Panel* panel_ = nullptr;
};

} // namespace editor
