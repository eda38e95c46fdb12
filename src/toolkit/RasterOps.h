#pragma once
// The table of fast screen routines of the toolkit, filled by graphics start-up with the raster
// driver of the screen in use. Coordinates are screen pixels, colours 0 to 15; images are saved
// images (see SavedImage.h).
#include <cstdint>

namespace toolkit {

// Raster functions, as the EGA function-select register takes them.
namespace raster {
inline constexpr int replace = 0x00;
inline constexpr int andFunction = 0x08;
inline constexpr int orFunction = 0x10;
inline constexpr int xorFunction = 0x18;
inline constexpr int functionBits = 0x18;
// Replace with the inverted colour on the two-colour screens; inverts the image in putImage.
inline constexpr int invert = 0x80;
} // namespace raster

struct RasterOps {
    int (*getPixel)(int x, int y) = nullptr;
    int (*getImagePixel)(int x, int y, const uint8_t* image) = nullptr;
    int32_t (*imageSize)(int x1, int y1, int x2, int y2) = nullptr;
    void (*drawLine)(int x1, int y1, int x2, int y2, int colour) = nullptr;
    void (*putPixel)(int x, int y, int colour) = nullptr;
    void (*putImage)(int x, int y, const uint8_t* image, int mode) = nullptr;
    void (*getImage)(int x1, int y1, int x2, int y2, uint8_t* image) = nullptr;
    void (*copyFromImage)(int x1, int y1, int x2, int y2, uint8_t* destination,
                          const uint8_t* source) = nullptr;
    void (*copyIntoImage)(int x, int y, const uint8_t* source, uint8_t* destination) = nullptr;
    void (*drawGlyph)(int character, int x, int y, int colour) = nullptr;
    void (*eraseCursor)() = nullptr;
    void (*drawCursor)(int x, int y) = nullptr;
    void (*moveCursor)(int x, int y) = nullptr;
};

} // namespace toolkit
