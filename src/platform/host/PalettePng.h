#pragma once
// A PNG with an 8-bit palette, written without an image library so that every host (the browser's
// too) writes the same bytes for the same screen. The pixel data is compressed with deflate's fixed
// codes and matches one byte, two bytes or one row back, which suits screens of runs of one colour,
// dithered patterns and repeated rows. It is written a row at a time (one IDAT chunk per row) and
// holds no more than two rows in memory, so that a screenshot can still be taken when the program
// has run out of memory.
#include "platform/pc/Palette.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace host {

// Fills `row` (width palette indices) with row `y`.
using PngRowSource = std::function<void(int y, uint8_t* row)>;

// Writes the whole PNG file to `file`; false when a write fails.
bool writePalettePng(std::FILE* file, int width, int height, const PngRowSource& rowOf,
                     const std::vector<pc::Rgb>& colours);

} // namespace host
