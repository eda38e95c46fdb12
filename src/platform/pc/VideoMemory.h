#pragma once
// Screen memory of the emulated adapters. The colour modes keep four bit planes as the EGA and VGA
// hold them (plane k carries bit k of a pixel's colour index; byte y * 80 + x / 8, bit 7 - x % 8),
// so that raster code can work plane-wise a byte at a time. The two-colour modes keep the single
// plane of the Hercules card (four interleaved banks, 90 bytes a row) or of the CGA (two banks,
// 80 bytes a row), addressed exactly as those cards address it.
#include "platform/pc/VideoMode.h"

#include <array>
#include <cstdint>
#include <vector>

namespace pc {

class VideoMemory {
public:
    static constexpr int planeSize = 65536;  // one 64 KB segment per plane
    static constexpr int bankSize = 8192;

    VideoMemory();

    // Switches to `mode` and clears the memory, as a BIOS mode set does.
    void setMode(const VideoMode& mode);
    const VideoMode& mode() const { return mode_; }
    int width() const { return mode_.width; }
    int height() const { return mode_.height; }

    // Bytes in one pixel row of a plane: 80 (planar, CGA) or 90 (Hercules).
    int bytesPerRow() const;
    // Byte offset of the start of pixel row y within its plane, for the current layout.
    int rowOffset(int y) const;
    // Byte offset of the byte holding pixel (x, y); its bit is 7 - x % 8.
    int byteOffset(int x, int y) const { return rowOffset(y) + x / 8; }

    // Plane k (0..3) of a 16-colour mode, planeSize bytes.
    uint8_t* plane(int k) { return planes_[k & 3].data(); }
    const uint8_t* plane(int k) const { return planes_[k & 3].data(); }
    // The one plane of a two-colour mode (the same storage as plane 0), planeSize bytes.
    uint8_t* mono() { return planes_[0].data(); }
    const uint8_t* mono() const { return planes_[0].data(); }

    // A write to one byte of a planar screen through the EGA graphics controller in write mode 0
    // with set/reset enabled on all planes: the bits of `bitMask` take `colour` combined with the
    // old pixels by `function` (0 replace, 0x08 AND, 0x10 OR, 0x18 XOR); other bits stay.
    void writePlanar(int offset, uint8_t bitMask, int colour, int function);
    // The four plane bytes at `offset` gathered into the eight pixel colours, left pixel first.
    std::array<uint8_t, 8> readPlanar(int offset) const;

    // Pixel access for any graphics mode: a colour index 0..15, or 0/1 on two-colour screens.
    int pixel(int x, int y) const;
    void setPixel(int x, int y, int colour);
    // Every pixel of the screen as colour indices, row by row (for display and screenshots).
    std::vector<uint8_t> indices() const;

    void clear();

    // The raw bit planes, so that a display can tell cheaply whether the screen changed since it
    // last showed it (a compare of the planes costs far less than converting them to indices).
    using Planes = std::array<std::vector<uint8_t>, 4>;
    const Planes& planes() const { return planes_; }

private:
    VideoMode mode_;
    Planes planes_;
};

} // namespace pc
