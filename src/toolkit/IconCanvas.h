#pragma once
// A small drawing board on which the toolkit's icons are painted before they are packed into
// the icon format of Icon.h. A cell holds a colour 0 to 15, or `clear` where the icon leaves the
// screen as it is. Colour 0 is packed as the caller's default colour.
#include <cstdint>
#include <string>
#include <vector>

namespace toolkit {

class IconCanvas {
public:
    static constexpr int clear = -1;

    IconCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    int at(int x, int y) const { return cells_[y * width_ + x]; }
    void set(int x, int y, int colour);
    void fill(int x1, int y1, int x2, int y2, int colour);
    // Paints the '#' cells of a picture (rows of equal length) with its top-left at (x, y).
    void stamp(int x, int y, const std::vector<std::string>& picture, int colour);

    // The icon block: runs for rows of two or more equal cells, single pixels otherwise; a colour
    // byte wherever the colour changes (none at all when every cell is 0).
    std::vector<uint8_t> pack() const;

private:
    int width_, height_;
    std::vector<int> cells_;
};

} // namespace toolkit
