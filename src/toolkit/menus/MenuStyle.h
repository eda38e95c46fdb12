#pragma once
// The look of the menu bar and its pull-down menus: one global record, with a colour set and a
// monochrome set that toolkit start-up puts in its place on the two-colour screens.
#include <cstdint>

namespace toolkit {

struct MenuStyle {
    int16_t firstTitleX;        // left offset of the first title in the bar
    int16_t barColour;          // fill of the bar and of menus
    int16_t titleColour;
    int16_t frameColour;        // outline of the bar
    uint8_t outlineBar;
    int16_t fillStyle;          // fill pattern number (1 solid)
    uint8_t raisedText;         // titles drawn with drawShadowText
    int16_t disabledColour;
    int16_t enabledColour;
    int16_t lineColour;         // menu outline and the line under the bar
    uint8_t hideBeforeCommand;  // the menu is hidden before its item's handler runs
};

inline constexpr MenuStyle colourMenuStyle = {16, 15, 0, 15, 1, 1, 0, 7, 0, 0, 1};
inline constexpr MenuStyle monochromeMenuStyle = {16, 15, 0, 0, 1, 1, 0, 0, 0, 0, 1};

extern MenuStyle menuStyle;  // colourMenuStyle at start

// Puts the colour set back in place.
void resetMenuStyle();

} // namespace toolkit
