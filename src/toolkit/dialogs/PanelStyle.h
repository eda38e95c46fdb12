#pragma once
// The look of the toolkit's desktop, frames and raised texts: one global record, with a colour
// set and a monochrome set that toolkit start-up puts in its place on the two-colour screens.
#include <array>
#include <cstdint>

namespace toolkit {

struct PanelStyle {
    int16_t desktopColour;
    int16_t desktopOutlineColour;
    std::array<uint8_t, 8> desktopPattern;
    uint8_t desktopOutline;      // draw the rectangle around the whole screen
    uint8_t desktopUsePattern;   // fill the desktop with the pattern, else with desktopFillStyle
    int16_t desktopFillStyle;
    int16_t frameFillColour;     // the usual fill of frames; a dialog passes its own to drawFrame
    int16_t frameLineColour;     // outline and shadow of frames
    std::array<uint8_t, 8> framePattern;
    uint8_t frameUsePattern;
    int16_t frameFillStyle;
    const uint8_t* raisedFont;   // font of drawShadowText; none: the graphics library's text
    uint8_t fixedHighlight;      // drawShadowText lights with highlightColour
    int16_t highlightColour;
    int16_t shadowColour;
};

inline constexpr std::array<uint8_t, 8> checkerboard = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

inline constexpr PanelStyle colourPanelStyle = {
    15, 15, checkerboard, 1, 1, 1, 15, 0, checkerboard, 0, 1, nullptr, 0, 15, 0,
};
inline constexpr PanelStyle monochromePanelStyle = {
    0, 15, checkerboard, 1, 1, 1, 15, 0, checkerboard, 0, 1, nullptr, 0, 15, 0,
};

extern PanelStyle panelStyle;  // colourPanelStyle at start

// Puts the colour set back in place.
void resetPanelStyle();

} // namespace toolkit
