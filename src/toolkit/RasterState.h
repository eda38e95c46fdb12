#pragma once
// State shared by the raster drivers and their callers: the raster function, the line pattern,
// the alternate-row flag, the pointer's look and where the screen memory lies.
#include <array>
#include <cstdint>

namespace toolkit {

struct RasterState {
    int16_t rasterFunction = 0;     // 0 replace, 0x08 AND, 0x10 OR, 0x18 XOR; 0x80 see RasterOps.h
    uint8_t linePattern = 0xFF;     // mask of horizontal lines, aligned to screen bytes
    int16_t bytesPerRow = 80;       // bytes of one pixel row of one plane
    bool alternateRows = false;     // drawGlyph shifts every second glyph row one pixel right

    // The pointer as the drivers draw it: 16 screen-mask words, then 16 cursor-mask words;
    // bit 15 of a word is the leftmost pixel of its row.
    std::array<uint16_t, 32> cursorShape{};
    int16_t cursorColour = 15;
    int16_t hotX = 0, hotY = 0;

    // The screen memory the driver writes: one plane (two-colour screens) or four.
    std::array<uint8_t*, 4> planes{};
    int16_t planeCount = 0;
    int16_t screenWidth = 0, screenHeight = 0;
};

// The screen under the drawn pointer, kept by the drivers' pointer routines.
struct PointerSaveArea {
    static constexpr int rows = 16;
    static constexpr int bytesPerRow = 3;  // a 16-pixel row at any bit offset spans 3 bytes

    bool drawn = false;
    int16_t x = 0, y = 0;  // top-left pixel of the saved area
    std::array<std::array<std::array<uint8_t, bytesPerRow>, rows>, 4> bytes{};
};

} // namespace toolkit
