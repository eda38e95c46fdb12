#pragma once
// Where the menu demo's titles, items and dialogs lie on the 640 x 480 screen, worked out from the
// normal font as the toolkit lays them out.
#include "toolkit/Fonts.h"
#include "toolkit/Globals.h"
#include "toolkit/Text.h"

#include <string>

namespace toolkit::testing {

struct Point {
    int x = 0, y = 0;
};

inline int normalTextWidth(const char* text)
{
    const uint8_t* font = currentFont;
    currentFont = normalFont();
    const int w = textWidth(text);
    currentFont = font;
    return w;
}

// The title hit areas: "   File  " from x 16, "   Edit  " right after it; both on rows 1 to 15.
inline int fileTitleLeft() { return 16; }
inline int editTitleLeft() { return 16 + normalTextWidth("   File  ") + 1; }
inline Point fileTitle() { return {fileTitleLeft() + 20, 8}; }
inline Point editTitle() { return {editTitleLeft() + 20, 8}; }

// Item i of a menu opened under a title: the menu's left edge is two pixels left of the title and
// its top at row 16; items are 14 rows apart.
inline Point fileItem(int i) { return {fileTitleLeft() + 10, 16 + 14 * i + 8}; }
inline Point editItem(int i) { return {editTitleLeft() + 10, 16 + 14 * i + 8}; }

namespace fileItems { inline constexpr int open = 0, saveAs = 1, separator = 2, quit = 3; }
namespace editItems { inline constexpr int name = 0, error = 1, longError = 2, disabled = 3, checked = 4; }

// The name dialog at (200, 140)-(430, 210).
inline Point nameOk() { return {357, 191}; }
inline Point nameCancel() { return {237, 191}; }
inline Point nameField() { return {300, 165}; }

// The file browser at (159, 119).
namespace browser {
inline constexpr int left = 159, top = 119;
inline Point ok() { return {left + 223, top + 98}; }
inline Point cancel() { return {left + 223, top + 78}; }
inline Point pageUp() { return {left + 173, top + 54}; }
inline Point parent() { return {left + 173, top + 74}; }
inline Point pageDown() { return {left + 173, top + 93}; }
inline Point name() { return {left + 200, top + 25}; }
inline Point row(int i) { return {left + 76, top + 30 + 12 * i}; }
} // namespace browser

inline std::string move(Point p) { return "move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }
inline std::string click(Point p) { return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }
// Opens a menu by passing over its title and chooses the item with a click.
inline std::string choose(Point title, Point item) { return move(title) + "wait 4\n" + move(item) + "wait 4\n" + click(item) + "wait 4\n"; }

} // namespace toolkit::testing
