/*
 * Draws and runs the editor's small setting dialogs. beginValueText and endValueText bracket the
 * drawing: they switch the font, the text justification and panelStyle's fields, and the label,
 * clearing and icon helpers draw inside that state. runSettingDialog builds an EditorDialog and
 * adds a stepper row per value. On each button press its run callback clears the value, steps it
 * and draws it again. The rows go to store only on OK, and steppedSetting keeps each value between
 * 0 and 100.
 */
#include "editor/commands/SettingDialog.h"

#include "editor/commands/EditorDialog.h"
#include "platform/graphics/Graphics.h"
#include "toolkit/Fonts.h"
#include "toolkit/Globals.h"
#include "toolkit/Icon.h"
#include "toolkit/Text.h"
#include "toolkit/dialogs/Drawing.h"
#include "toolkit/dialogs/PanelStyle.h"

#include <cstdio>

namespace editor {

void beginValueText()
{
    toolkit::currentFont = toolkit::smallFont();
    gfx::settextjustify(gfx::centreText, gfx::topText);
    toolkit::panelStyle.raisedFont = toolkit::normalFont();
    toolkit::panelStyle.fixedHighlight = 1;
    toolkit::panelStyle.highlightColour = 0;
    toolkit::panelStyle.shadowColour = 0;
}

// currentFont and highlightColour are left as beginValueText set them.
void endValueText()
{
    toolkit::panelStyle.raisedFont = nullptr;
    toolkit::panelStyle.fixedHighlight = 0;
    toolkit::panelStyle.shadowColour = 0;
    gfx::settextjustify(gfx::leftText, gfx::topText);
}

void drawCentredLabel(int x, int y, const char* text)
{
    gfx::setcolor(0);
    toolkit::drawText(x, y, text);
}

void clearValue(const toolkit::ScreenRect& rect)
{
    gfx::setfillstyle(gfx::solidFill, 15);
    gfx::bar(rect.x1, rect.y1, rect.x2, rect.y2);
}

void putIcon(int x, int y, const uint8_t* icon) { toolkit::drawIcon(x, y, icon, 0); }

uint16_t steppedSetting(uint16_t value, int step)
{
    uint16_t next = static_cast<uint16_t>(value + step);
    // Unsigned wrap shows as a huge value: 0 stepped by -1 gives 65535, which turns into 0; 100
    // stepped by +1 gives 101, which becomes 100.
    if (next > 65500) return 0;
    if (next > 100) return 100;
    return next;
}

namespace {

void showSetting(int x, int y, uint16_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u", value);
    // Values are drawn in colour 2, centred by the justification beginValueText set.
    toolkit::drawShadowText(x, y, 2, text);
}

}  // namespace

void runSettingDialog(int x, int y, SettingRow* rows, int rowCount, void (*store)(const SettingRow* rows))
{
    const EditorDialog dialog({x, y, x + 150, y + 126}, 102);
    // Row 0 sits at 10 and every later row at 43, so only two rows have a place of their own.
    const auto rowTop = [](int row) { return row == 0 ? 10 : 43; };
    beginValueText();
    for (int i = 0; i < rowCount; ++i) {
        const int r = rowTop(i);
        // Each row takes the next two ids after OK (1) and CANCEL (2): row 0 gets 3 and 4, row 1
        // gets 5 and 6.
        dialog.addStepperRow(r);  // ids 3 and 4, 5 and 6
        drawCentredLabel(x + 72, y + r - 8, rows[i].label);
        showSetting(x + 72, y + r + 3, rows[i].value);
    }
    const bool ok = dialog.run([&](uint16_t id) {
        // Ids past the last row's buttons are ignored; with one row, that means anything above 4.
        if (id > 2 + 2 * rowCount) return;
        // For example, id 5 is row 1's down button: (5 - 3) / 2 = 1, and being odd it steps by -1.
        const int row = (id - 3) / 2;
        const int r = rowTop(row);
        // A box 28 wide centred on x + 72, where the value is drawn.
        clearValue({x + 72 - 14, y + r + 3, x + 72 + 14, y + r + 17});
        rows[row].value = steppedSetting(rows[row].value, id % 2 == 1 ? -1 : 1);
        showSetting(x + 72, y + r + 3, rows[row].value);
    });
    endValueText();
    // The dialog still lives in this scope, so store runs while it is on the screen.
    if (ok) store(rows);
}

} // namespace editor
