#pragma once
// Reads back the PNG files that tests look at: a screenshot of the emulated screen as palette
// indices with its palette, or any picture (an outside renderer's, the guide's) as RGBA or grey
// pixels.
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace test {

// A palette picture, one index a pixel whatever bits a pixel the file uses.
struct PaletteImage {
    int width = 0, height = 0, bitDepth = 0, colourType = 0;  // as the file has them
    std::vector<png_color> palette;
    std::vector<uint8_t> pixels;  // row by row

    // The index at (x, y); -1 outside the picture (or for a picture that was not read).
    int at(int x, int y) const;
    // How many pixels of the rectangle, corners included, have the colour.
    int count(int x1, int y1, int x2, int y2, int colour) const;
    // Whether every pixel of the rectangle, corners included, has the colour.
    bool all(int x1, int y1, int x2, int y2, int colour) const;
};

// False when the file cannot be read or is not a palette picture.
bool readPaletteImage(const std::string& path, PaletteImage& image);

enum class PixelForm { rgba, grey };

// Any PNG (palette, grey or true colour) as pixels of the form asked for: four bytes a pixel for
// RGBA, one for grey.
struct Picture {
    unsigned width = 0, height = 0;
    std::vector<uint8_t> pixels;  // row by row
    std::string error;            // empty when the picture was read
};

Picture readPicture(const std::string& path, PixelForm form);

} // namespace test
