/*
 * Holds a width x height grid of colours, row by row. set ignores cells outside the grid, so fill
 * and stamp may reach past its edges. pack turns the grid into an icon block.
 */
#include "toolkit/IconCanvas.h"

namespace toolkit {

IconCanvas::IconCanvas(int width, int height)
    : width_(width), height_(height), cells_(size_t(width * height), clear)
{
}

void IconCanvas::set(int x, int y, int colour)
{
    if (x >= 0 && y >= 0 && x < width_ && y < height_) cells_[y * width_ + x] = colour;
}

void IconCanvas::fill(int x1, int y1, int x2, int y2, int colour)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) set(x, y, colour);
}

void IconCanvas::stamp(int x, int y, const std::vector<std::string>& picture, int colour)
{
    for (int r = 0; r < int(picture.size()); ++r)
        for (int c = 0; c < int(picture[r].size()); ++c)
            if (picture[r][c] == '#') set(x + c, y + r, colour);
}

std::vector<uint8_t> IconCanvas::pack() const
{
    std::vector<uint8_t> icon(2, 0);  // the length goes in front
    // Starts at 0 so that cells of colour 0 need no colour byte; a colour byte is written only
    // when the colour differs from the last entry written.
    int current = 0;  // drawing starts in the default colour
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_;) {
            const int colour = at(x, y);
            int end = x;
            while (end + 1 < width_ && at(end + 1, y) == colour) ++end;
            if (colour != clear) {
                const bool run = end > x;
                const bool colourByte = colour != current;
                icon.push_back(uint8_t((x + 1) | (run ? 0x80 : 0)));
                icon.push_back(uint8_t((y + 1) | (colourByte ? 0x80 : 0)));
                if (colourByte) icon.push_back(uint8_t(colour));
                if (run) icon.push_back(uint8_t(end + 1));
                current = colour;
            }
            x = end + 1;
        }
    }
    const size_t length = icon.size() - 2;
    icon[0] = uint8_t(length);
    icon[1] = uint8_t(length >> 8);
    return icon;
}

} // namespace toolkit
