#pragma once
// The colour map of the two-colour screens: a colour index becomes an 8-pixel byte pattern,
// a pixel lit where its bit is set (bit 7 the leftmost pixel of a screen byte).
#include <cstdint>

namespace toolkit {

uint8_t monochromePattern(int colour);

} // namespace toolkit
