#pragma once
// What the editor's setting dialogs (GRID, PIN, TRACE, LAYERS and the text dialog) share: the
// value text style, labels, clearing a value, icons, and the dialog of one or two rows of numbers
// with down and up buttons.
#include "toolkit/ScreenRect.h"

#include <cstdint>

namespace toolkit {
struct Panel;
}

namespace editor {

// The editor's dialogs are filled white.
inline constexpr int dialogFill = 15;

// Labels in the small font, centred and top-aligned; values raised in the normal font with black
// shadows on both sides. endValueText puts the shadow settings back and sets left-and-top text.
void beginValueText();
void endValueText();

// The label centred at (x, y) in colour 0.
void drawCentredLabel(int x, int y, const char* text);
// A white solid bar over the old value.
void clearValue(const toolkit::ScreenRect& rect);
// The icon with black as its default colour.
void putIcon(int x, int y, const uint8_t* icon);

// One row of a setting dialog: a label and a value from 0 to 100.
struct SettingRow {
    const char* label;
    uint16_t value;
};

// The setting dialog with its top-left corner at (x, y), 150 by 126, with one or two rows (tops
// 10 and 43). When it ends with OK, `store` is called with the rows while the dialog is still on
// the screen (a refusal shows over it); Cancel stores nothing. The dialog is closed on return.
void runSettingDialog(int x, int y, SettingRow* rows, int rowCount, void (*store)(const SettingRow* rows));

// A value stepped by -1 or +1 in 16-bit unsigned arithmetic: below 0 it is 0, above 100 it is 100.
uint16_t steppedSetting(uint16_t value, int step);

} // namespace editor
