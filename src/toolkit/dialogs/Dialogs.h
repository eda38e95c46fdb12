#pragma once
// Modal dialogs: a dialog is a panel opened with openDialog (or pushImage), drawn with the
// drawing routines, given hit areas, polled with pollDialog until a hit area with a closing id is
// chosen (1 accepts, 2 cancels), and closed with popImage or closePanel.
#include "toolkit/panels/Panel.h"

#include <cstdint>

namespace toolkit {

// Fits the rectangle (x, y, x + width, y + height) on the screen, pushes it and draws its frame
// filled in the colour; returns the new top panel. On return width and height hold the panel's x2
// and y2.
Panel* openDialog(int x, int y, int& width, int& height, int fillColour);
// The text at row and column (both from 1) of the dialog, in character cells of the current font.
void dialogText(Panel* panel, int row, int column, const char* text);
// Shows the pointer, polls until a hit area is chosen, hides the pointer; returns the area's id.
uint16_t waitDialog(Panel* dialog);
// One pass of a modal dialog's loop: the hit area chosen with the left button, or none.
HitArea* pollDialog(Panel* dialog);
// Press feedback while the button is held on the area: 1 when the press counts, 0 when the pointer
// left the area first.
uint8_t trackPress(Panel* panel, HitArea* area);
// Confines the pointer to the rectangle, moving it inside at once when it lies outside (the mouse
// driver clamps its own position, but the pointer drawn would stay put until the next move).
void confinePointer(const ScreenRect& area);
// The modal error box: "ERROR" over the message with "!", an OK button, the pointer kept inside;
// filled in the colour (white on two-colour screens where the colour would show dark).
void errorBox(int x, int y, const char* message, int fillColour);

// Buttons of a dialog; each adds an active hit area (left button only) to the panel.
void drawTextButton(Panel* panel, int x, int y, int width, const char* label, HitAreaHandler handler);
void drawIconButton(Panel* panel, int x, int y, const uint8_t* icon, HitAreaHandler handler);

// The text-entry field: edits the zero-terminated text (buffer of maxLength + 1 bytes) shown in
// the panel with its first character at (panel.x1 + x, panel.y1 + y), in the current font. Ends on
// Enter or a mouse button, once the buttons are up again. A character of `refused` typed into the
// field is not inserted: the refusal beep sounds instead.
void editText(Panel* panel, int x, int y, int maxLength, char* text, const char* refused = "");

} // namespace toolkit
