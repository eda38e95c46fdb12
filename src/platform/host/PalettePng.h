#pragma once
// A PNG with an 8-bit palette, written without an image library so that every host (the browser's
// too) writes the same bytes for the same screen. The pixel data is compressed with deflate's fixed
// codes and matches of the previous byte only, which suits screens of long runs of one colour.
#include "platform/pc/Palette.h"

#include <cstdint>
#include <vector>

namespace host {

// The whole PNG file: `indices` holds width x height palette indices, row by row.
std::vector<uint8_t> palettePng(int width, int height, const std::vector<uint8_t>& indices,
                                const std::vector<pc::Rgb>& colours);

} // namespace host
