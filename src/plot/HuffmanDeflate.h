#pragma once
// A zlib stream (deflate's compressed format inside zlib's header and Adler-32 check) that codes
// each byte with a Huffman code made for its own block and never looks for repeats. A page's
// drawing is numbers and a few operator letters that repeat little: coding the bytes alone gives
// almost all of what a general compressor would, at a small part of its time.
#include <cstddef>
#include <cstdint>
#include <string>

namespace plot {

class HuffmanDeflate {
public:
    // Appends the stream's header to `out`, which then receives the compressed blocks.
    explicit HuffmanDeflate(std::string& out);

    // Compresses `size` bytes as one block of their own (any size; a block per some tens of
    // kilobytes keeps the code fitted to what it codes).
    void block(const char* data, size_t size);
    // Ends the stream: `data` as its last block, then the check value. Nothing may follow.
    void finish(const char* data, size_t size);

private:
    void codeBlock(const char* data, size_t size, bool last);
    void bits(uint32_t value, int count);
    void flushBits();

    std::string& out_;
    uint64_t pending_ = 0;  // bits not yet written, the first in the lowest place
    int pendingCount_ = 0;
    uint32_t adler_ = 1;    // check value of every byte so far
};

} // namespace plot
