/*
 * Builds, reads and writes the five-byte saved-image header and computes buffer sizes; the drivers
 * call forRectangle before writing an image and read before using one.
 */
#include "toolkit/SavedImage.h"

namespace toolkit {

SavedImageHeader SavedImageHeader::forRectangle(int x1, int y1, int x2, int y2)
{
    SavedImageHeader h;
    h.rows = y2 - y1 + 1;
    h.bytesPerRow = (x2 - x1) / 8 + 1;
    // For x1 = 0, x2 = 9: two bytes a row, (9 % 8) = 1, and 0xFF << 6 gives 0xC0, two valid bits.
    h.lastMask = uint8_t(0xFF << (7 - (x2 - x1) % 8));
    return h;
}

SavedImageHeader SavedImageHeader::read(const uint8_t* image)
{
    SavedImageHeader h;
    h.rows = image[0] | (image[1] << 8);
    h.bytesPerRow = image[2] | (image[3] << 8);
    h.lastMask = image[4];
    return h;
}

void SavedImageHeader::write(uint8_t* image) const
{
    image[0] = uint8_t(rows);
    image[1] = uint8_t(rows >> 8);
    image[2] = uint8_t(bytesPerRow);
    image[3] = uint8_t(bytesPerRow >> 8);
    image[4] = lastMask;
}

int SavedImageHeader::width() const
{
    int lastBits = 0;
    // Counts the set bits of lastMask from the top: 0xC0 with two bytes a row gives 8 + 2 = 10
    // pixels.
    for (uint8_t m = lastMask; m; m = uint8_t(m << 1)) ++lastBits;
    return (bytesPerRow - 1) * 8 + lastBits;
}

int32_t savedImageSize(int planes, int x1, int y1, int x2, int y2)
{
    const int32_t rows = y2 - y1 + 1;
    // Rounds the pixel width up to bytes, the same count forRectangle gives.
    const int32_t bytes = (x2 - x1 + 1 + 7) / 8;
    return planes * rows * bytes + 6;
}

} // namespace toolkit
