#include "editor/commands/SettingDialog.h"

#include "platform/graphics/Graphics.h"
#include "toolkit/CursorGuards.h"
#include "toolkit/Fonts.h"
#include "toolkit/Globals.h"
#include "toolkit/Icon.h"
#include "toolkit/Icons.h"
#include "toolkit/Text.h"
#include "toolkit/dialogs/Dialogs.h"
#include "toolkit/dialogs/Drawing.h"
#include "toolkit/dialogs/PanelStyle.h"
#include "toolkit/panels/HitAreas.h"
#include "toolkit/panels/Panel.h"
#include "toolkit/panels/PanelStack.h"

#include <cstdio>

void beginValueText()
{
    toolkit::currentFont = toolkit::smallFont();
    gfx::settextjustify(gfx::centreText, gfx::topText);
    toolkit::panelStyle.raisedFont = toolkit::normalFont();
    toolkit::panelStyle.fixedHighlight = 1;
    toolkit::panelStyle.highlightColour = 0;
    toolkit::panelStyle.shadowColour = 0;
}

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

void clearValue(int x1, int y1, int x2, int y2)
{
    gfx::setfillstyle(gfx::solidFill, 15);
    gfx::bar(x1, y1, x2, y2);
}

void putIcon(int x, int y, const uint8_t* icon) { toolkit::drawIcon(x, y, icon, 0); }

uint16_t steppedSetting(uint16_t value, int step)
{
    uint16_t next = static_cast<uint16_t>(value + step);
    if (next > 65500) return 0;
    if (next > 100) return 100;
    return next;
}

namespace {

void showSetting(int x, int y, uint16_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%u", value);
    toolkit::drawShadowText(x, y, 2, text);
}

}  // namespace

void runSettingDialog(int x, int y, SettingRow* rows, int rowCount, void (*store)(const SettingRow* rows))
{
    using namespace toolkit;
    const HiddenPointer hidden;
    pushImage(x, y, x + 150, y + 126);
    Panel* dialog = panelStack;
    panelStyle.frameFillColour = 15;
    drawFrame(x, y, x + 150, y + 126);

    putIcon(x + 80, y + 102, okIcon);
    addHitArea(dialog, 80, 102, 115, 114, true, nullptr, false);  // id 1
    setPointerPosition(x + 90, y + 110);
    putIcon(x + 33, y + 102, cancelIcon);
    addHitArea(dialog, 33, 102, 68, 114, true, nullptr, false);   // id 2

    beginValueText();
    for (int i = 0; i < rowCount; ++i) {
        const int r = i == 0 ? 10 : 43;
        drawFrame(x + 15, y + r, x + 46, y + r + 20);
        putIcon(x + 18, y + r + 2, decreaseIcon);
        addHitArea(dialog, 15, r, 44, r + 18, true, nullptr, false);  // id 3 or 5
        drawFrame(x + 50, y + r, x + 95, y + r + 20);
        drawCentredLabel(x + 72, y + r - 8, rows[i].label);
        showSetting(x + 72, y + r + 3, rows[i].value);
        drawFrame(x + 99, y + r, x + 130, y + r + 20);
        putIcon(x + 104, y + r + 2, increaseIcon);
        addHitArea(dialog, 99, r, 128, r + 18, true, nullptr, false);  // id 4 or 6
    }

    uint16_t id = 0;
    {
        const ShownPointer shown;
        while (id != 1 && id != 2) {
            HitArea* area = pollDialog(dialog);
            if (!area) continue;
            id = area->id;
            if (id < 3 || id > 2 + 2 * rowCount) continue;
            const int row = (id - 3) / 2;
            const int r = row == 0 ? 10 : 43;
            const HiddenPointer step;
            clearValue(x + 72 - 14, y + r + 3, x + 72 + 14, y + r + 17);
            rows[row].value = steppedSetting(rows[row].value, id % 2 == 1 ? -1 : 1);
            showSetting(x + 72, y + r + 3, rows[row].value);
        }
    }
    endValueText();
    if (id == 1) store(rows);
    popImage();
}
