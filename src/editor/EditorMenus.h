#pragma once
// The editor's seven pull-down menus and the menu bar. Menus are numbered from 1 in the order they
// are created; a command addresses a menu by this number when it sets or clears a check mark. The
// order on the bar is different.
#include <cstdint>

namespace toolkit {
struct Panel;
struct HitArea;
}

namespace editor {

namespace editorMenu {
inline constexpr int draw = 1, window = 2, file = 3, setup = 4, currentLayer = 5, layerOnOff = 6, edit = 7;
}

// Creates the menus with their items and check marks and the menu bar across the top of the
// screen, with the titles in bar order: File, Draw, Edit, Window, Current Layer, Layer On/Off,
// Setup.
void buildEditorMenus();

// The INFO box: the program's name and what it is, until its OK button is clicked.
uint16_t showInfoBox(toolkit::Panel* menu = nullptr, toolkit::HitArea* item = nullptr);

} // namespace editor
