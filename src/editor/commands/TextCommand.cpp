// TEXT: texts placed one per click, each after a dialog that sets its size, its angle and its
// characters. Settings confirmed with OK hold for the next text; Cancel forgets them and ends the
// command.
#include "editor/commands/Commands.h"

#include "board/BoardHistory.h"
#include "board/ItemList.h"
#include "board/TextItem.h"
#include "views/ItemRenderer.h"
#include "views/PromptLine.h"
#include "views/ViewWindow.h"
#include "editor/commands/EditorDialog.h"
#include "editor/commands/SettingDialog.h"
#include "platform/graphics/Graphics.h"
#include "toolkit/Fonts.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/dialogs/Drawing.h"
#include "toolkit/panels/Panel.h"

#include <cstdio>
#include <memory>

namespace editor {

using board::BoardPoint;
using board::BoardStep;
using board::TextItem;
using board::boardHistory;
using board::boardList;
using board::currentTextAngle;
using board::currentTextSize;
using views::currentRenderer;
using views::currentView;
using views::showPrompt;
using views::waitForPress;
using views::waitForRelease;

namespace {

constexpr uint16_t rightButton = 2;
constexpr int textBufferSize = 80;
// The board file holds a text between double quotes and has no way to hold one inside it.
constexpr const char* refusedInText = "\"";

// The size steps by 10 in 16-bit unsigned arithmetic and stays between 10 and 1000.
int16_t steppedSize(int16_t size, int step)
{
    uint16_t n = static_cast<uint16_t>(static_cast<uint16_t>(size) + step);
    if (n < 10) n = 10;
    else if (n > 1000) n = 1000;
    return static_cast<int16_t>(n);
}

void showSize(toolkit::Panel* dialog, int16_t size)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", size);
    toolkit::drawShadowText(dialog->x1 + 72, dialog->y1 + 23, 4, text);
}

void showAngle(toolkit::Panel* dialog, int16_t angle)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", angle * 90);
    toolkit::drawShadowText(dialog->x1 + 75, dialog->y1 + 64, 4, text);
}

// The text dialog over (100, 100) to (250, 300). Returns true for OK; `size`, `angle` and `text`
// hold what the user set.
bool runTextDialog(int16_t& size, int16_t& angle, char (&text)[textBufferSize])
{
    const EditorDialog dialog({100, 100, 250, 300}, 170);
    toolkit::Panel* panel = dialog.panel();
    const int x = dialog.x(), y = dialog.y();

    beginValueText();
    gfx::setcolor(0);
    // Size row: down (id 3), the value, up (id 4).
    dialog.addStepperRow(20);
    drawCentredLabel(x + 72, y + 12, "Text Size");
    showSize(panel, size);
    // Angle row: the whole box is one button (id 5) that turns the angle on.
    dialog.addFrame({15, 60, 130, 80});
    dialog.addArea({15, 60, 128, 78});
    showAngle(panel, angle);
    drawCentredLabel(x + 72, y + 52, "Text Angle");
    // Text row (id 6).
    dialog.addFrame({15, 120, 130, 140});
    dialog.addArea({15, 120, 128, 140});
    drawCentredLabel(x + 72, y + 112, "Text");
    toolkit::editText(panel, 25, 124, 20, text, refusedInText);

    const bool ok = dialog.run([&](uint16_t id) {
        switch (id) {
        case 3:
        case 4:
            clearValue({x + 58, y + 23, x + 86, y + 37});
            size = steppedSize(size, id == 3 ? -10 : 10);
            showSize(panel, size);
            break;
        case 5:
            angle = static_cast<int16_t>(angle >= 3 ? 0 : angle + 1);
            clearValue({x + 16, y + 61, x + 114, y + 76});
            showAngle(panel, angle);
            break;
        case 6: toolkit::editText(panel, 25, 124, 21, text, refusedInText); break;
        default: break;
        }
    });
    endValueText();
    return ok;
}

}  // namespace

uint16_t placeTexts(toolkit::Panel*, toolkit::HitArea*)
{
    int16_t size = currentTextSize;
    int16_t angle = currentTextAngle;
    char text[textBufferSize];
    BoardPoint at;
    const BoardStep step(boardHistory, "TEXT");
    for (;;) {
        text[0] = '\0';
        showPrompt("Enter text coordinate: ");
        if (waitForPress(currentView, at.x, at.y) == rightButton) break;
        if (!runTextDialog(size, angle, text)) break;
        currentTextSize = size;
        currentTextAngle = angle;
        currentRenderer().draw(*boardList.add(std::make_unique<TextItem>(at.x, at.y, text, size)));
    }
    waitForRelease(currentView, at.x, at.y);
    showPrompt("");
    return 0;
}

} // namespace editor
