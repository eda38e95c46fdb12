#pragma once
// The saved-image format of the raster drivers, little-endian:
//   0  16-bit rows
//   2  16-bit bytes per row = (x2 - x1) / 8 + 1
//   4  8-bit  mask of the valid bits of each row's last byte
//   5  the pixel rows of each plane, top first, bit 7 of a row's first byte the left column;
//      bits right of the mask are 0. Four planes are stored plane 3 first, then 2, 1 and 0.
#include <cstdint>

namespace toolkit {

struct SavedImageHeader {
    int rows = 0;
    int bytesPerRow = 0;
    uint8_t lastMask = 0xFF;

    static constexpr int size = 5;

    static SavedImageHeader forRectangle(int x1, int y1, int x2, int y2);
    static SavedImageHeader read(const uint8_t* image);
    void write(uint8_t* image) const;

    // Width in pixels of the saved rectangle.
    int width() const;
    int planeBytes() const { return rows * bytesPerRow; }
};

// Bytes getImage needs for the rectangle: one byte more than the format uses.
int32_t savedImageSize(int planes, int x1, int y1, int x2, int y2);

// Start of row `row` of image plane `index` (0 is the first stored plane).
inline uint8_t* imageRow(uint8_t* image, const SavedImageHeader& h, int index, int row)
{
    return image + SavedImageHeader::size + (index * h.rows + row) * h.bytesPerRow;
}
inline const uint8_t* imageRow(const uint8_t* image, const SavedImageHeader& h, int index, int row)
{
    return image + SavedImageHeader::size + (index * h.rows + row) * h.bytesPerRow;
}

} // namespace toolkit
