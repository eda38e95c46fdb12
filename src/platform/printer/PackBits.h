#pragma once
// Byte-oriented run-length coding shared by two page writers: PCL compression mode 2 (TIFF
// PackBits) and the PostScript RunLengthDecode filter use the same control bytes. A control byte
// c of 0 to 127 is followed by c + 1 literal bytes; 129 to 255 by one byte repeated 257 - c times.
#include <cstddef>
#include <cstdint>
#include <string>

namespace printer {

// Appends the coded form of data[0..size) to out. Runs of three or more equal bytes are coded as
// repeats, everything else as literals; no end-of-data byte is written.
void appendPackBits(std::string& out, const uint8_t* data, size_t size);

} // namespace printer
