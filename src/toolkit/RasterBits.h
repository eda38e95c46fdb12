#pragma once
// Byte-wise pixel work shared by the raster drivers: combining a pattern into a byte with a
// raster function, and reading or writing 8 pixels that start at any bit of a row of bytes.
// Bit positions count pixels from the row's first byte, bit 7 first; positions outside the row
// read as 0 and are not written.
#include "toolkit/RasterOps.h"

#include <cstdint>

namespace toolkit {

// The bits of `mask` in `b` take `pattern` combined with the old bits by the raster function.
inline void combineBits(uint8_t& b, uint8_t mask, uint8_t pattern, int function)
{
    switch (function & raster::functionBits) {
    case raster::andFunction: b = uint8_t(b & ~(mask & ~pattern)); break;
    case raster::orFunction: b = uint8_t(b | (mask & pattern)); break;
    case raster::xorFunction: b = uint8_t(b ^ (mask & pattern)); break;
    default: b = uint8_t((b & ~mask) | (pattern & mask)); break;
    }
}

// The 8 pixels starting at `bitPos`, the first of them as bit 7.
inline uint8_t readBits(const uint8_t* row, int rowBytes, int bitPos)
{
    const int k = bitPos >> 3;
    const int shift = bitPos & 7;
    const auto at = [&](int i) -> unsigned { return i >= 0 && i < rowBytes ? row[i] : 0u; };
    if (shift == 0) return uint8_t(at(k));
    return uint8_t((at(k) << shift) | (at(k + 1) >> (8 - shift)));
}

// Writes `value` under `mask` (both with their bit 7 at `bitPos`) with the raster function.
inline void writeBits(uint8_t* row, int rowBytes, int bitPos, uint8_t value, uint8_t mask,
                      int function)
{
    const int k = bitPos >> 3;
    const int shift = bitPos & 7;
    if (k >= 0 && k < rowBytes)
        combineBits(row[k], uint8_t(mask >> shift), uint8_t(value >> shift), function);
    if (shift != 0 && k + 1 >= 0 && k + 1 < rowBytes)
        combineBits(row[k + 1], uint8_t(mask << (8 - shift)), uint8_t(value << (8 - shift)),
                    function);
}

// Paints the pixels of `mask` (bit 7 at `bitPos`) with a colour pattern that is aligned to the
// screen bytes, not to `bitPos`.
inline void paintBits(uint8_t* row, int rowBytes, int bitPos, uint8_t mask, uint8_t pattern,
                      int function)
{
    const int k = bitPos >> 3;
    const int shift = bitPos & 7;
    if (k >= 0 && k < rowBytes) combineBits(row[k], uint8_t(mask >> shift), pattern, function);
    if (shift != 0 && k + 1 >= 0 && k + 1 < rowBytes)
        combineBits(row[k + 1], uint8_t(mask << (8 - shift)), pattern, function);
}

} // namespace toolkit
