#pragma once
// Screenshots: the screen as a PNG with an 8-bit palette. Pixel values are the colour indices
// (0 and 1 on two-colour screens); the palette holds the colours they show now.
#include "platform/pc/Palette.h"
#include "platform/pc/VideoMemory.h"

#include <string>
#include <vector>

namespace host {

// The colours the indices of the current mode show: 16 palette colours, or black and white.
std::vector<pc::Rgb> displayColours(const pc::VideoMemory& memory, const pc::Palette& palette);

// Writes the screen to `path`; false (with `error` set) when the file cannot be written or the
// screen is in a text mode.
bool writeScreenshot(const std::string& path, const pc::VideoMemory& memory,
                     const pc::Palette& palette, std::string& error);

} // namespace host
