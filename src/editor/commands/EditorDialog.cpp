/*
 * Builds a modal dialog on its own panel. The constructor saves the screen under the rectangle,
 * draws the frame and adds OK and CANCEL as hit areas 1 and 2. Frames, areas and steppers added
 * afterwards use coordinates relative to the panel's top-left corner. run polls the panel until OK
 * or CANCEL is hit and passes any other area's id to a step function. The destructor pops the
 * saved image.
 */
#include "editor/commands/EditorDialog.h"

#include "editor/commands/SettingDialog.h"
#include "toolkit/Cursor.h"
#include "toolkit/Icons.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/dialogs/Drawing.h"
#include "toolkit/panels/HitAreas.h"
#include "toolkit/panels/Panel.h"
#include "toolkit/panels/PanelStack.h"

namespace editor {

namespace {

// OK and CANCEL are 35 by 12 pixels where they take the pointer.
constexpr int buttonWidth = 35, buttonHeight = 12;
constexpr int cancelLeft = 33;

} // namespace

EditorDialog::EditorDialog(const toolkit::ScreenRect& rect, int buttonsTop, int okLeft)
{
    using namespace toolkit;
    pushImage(rect);
    // pushImage has just put the dialog's panel on top of the stack, and every later call uses
    // this pointer.
    panel_ = panelStack;
    drawFrame(rect, dialogFill);
    putIcon(x() + okLeft, y() + buttonsTop, okIcon);
    addArea({okLeft, buttonsTop, okLeft + buttonWidth, buttonsTop + buttonHeight});  // id 1
    setPointerPosition(x() + 90, y() + 110);
    putIcon(x() + cancelLeft, y() + buttonsTop, cancelIcon);
    addArea({cancelLeft, buttonsTop, cancelLeft + buttonWidth, buttonsTop + buttonHeight});  // id 2
}

EditorDialog::~EditorDialog() { toolkit::popImage(); }

int EditorDialog::x() const { return panel_->x1; }
int EditorDialog::y() const { return panel_->y1; }

void EditorDialog::addFrame(const toolkit::ScreenRect& rect) const
{
    // The rectangle is shifted by the panel's corner before it is drawn.
    toolkit::drawFrame(rect.moved(x(), y()), dialogFill);
}

uint16_t EditorDialog::addArea(const toolkit::ScreenRect& rect) const
{
    return toolkit::addHitArea(panel_, rect, true, nullptr, false)->id;
}

uint16_t EditorDialog::addStepButton(int left, int top, const uint8_t* icon, int iconLeft) const
{
    // The frame is 31 by 20 pixels, but the area that takes the pointer is 29 by 18 from the same
    // corner.
    addFrame({left, top, left + 31, top + 20});
    putIcon(x() + left + iconLeft, y() + top + 2, icon);
    return addArea({left, top, left + 29, top + 18});
}

uint16_t EditorDialog::addStepperRow(int top) const
{
    // A row holds a decrease button at 15, a value frame from 50 to 95, and an increase button at
    // 99 whose icon sits 5 pixels in; only the decrease button's id is returned.
    const uint16_t down = addStepButton(15, top, toolkit::decreaseIcon);
    addFrame({50, top, 95, top + 20});
    addStepButton(99, top, toolkit::increaseIcon, 5);
    return down;
}

bool EditorDialog::run(const std::function<void(uint16_t id)>& step) const
{
    using namespace toolkit;
    const ShownPointer shown;
    for (;;) {
        HitArea* area = pollDialog(panel_);
        // With no area hit, polling goes on.
        if (!area) continue;
        // Returns true for OK and false for CANCEL.
        if (area->id == 1 || area->id == 2) return area->id == 1;
        // Without a step function, hits on other areas are ignored.
        if (!step) continue;
        // The pointer is hidden while the step function draws, then shown again for the next poll.
        const HiddenPointer drawing;
        step(area->id);
    }
}

} // namespace editor
