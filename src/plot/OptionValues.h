#pragma once
// The values of the -X, -Y, -S, -R, -T and -L options as Plotwell reads them.
#include <cstdint>

namespace plot {

// A board origin: the text read as a signed decimal long integer of 32 bits (leading blanks and a
// sign allowed, reading stops at the first non-digit, no digits give 0, a value beyond the long
// range gives its nearest end), of which the low 16 bits are kept.
int16_t originValue(const char* text);

// A scale: the longest start of the text that is a decimal real number (leading blanks, a sign,
// digits with an optional decimal point, an optional exponent) read as one; text that is no such
// number gives 0. Hexadecimal numbers, "inf" and "nan" are no decimal numbers; a number beyond
// the range of a 32-bit float gives an infinite scale.
float scaleValue(const char* text);

// A layer mask: each character c sets bit c - '0', so the digits 0 to 7 select those layers.
// Characters outside '0' to '9' select nothing.
uint16_t layerMaskValue(const char* digits);

} // namespace plot
