#pragma once
// ASCII base-85 text for binary data inside a PostScript program, as the ASCII85Decode filter
// reads it: each group of four bytes becomes five characters '!' to 'u', an all-zero group 'z',
// a last short group of n bytes its first n + 1 characters, and "~>" ends the data.
#include <cstddef>
#include <cstdint>
#include <string>

namespace printer {

// Appends the encoded data and the end mark to out, starting a new line every `lineLength`
// characters so that the program's lines stay short.
void appendAscii85(std::string& out, const uint8_t* data, size_t size, int lineLength = 76);

} // namespace printer
