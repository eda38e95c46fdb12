#pragma once
// The text stream the board writer writes board-file blocks to. Like a text-mode file it turns
// every line feed into carriage return and line feed. It either keeps the text in memory, or,
// opened on a file descriptor, writes it to the file as it goes in pieces of a fixed size, so that
// a board of any size is written with the same small amount of memory.
#include <cstddef>
#include <string>
#include <string_view>

namespace boardfile {

class TextStream {
public:
    TextStream() = default;
    explicit TextStream(int fd) : fd_(fd) {}
    TextStream(const TextStream&) = delete;
    TextStream& operator=(const TextStream&) = delete;

    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void put(std::string_view text);

    // Writes what is held to the file; false when this or any earlier write failed. Nothing to do
    // for a stream in memory.
    bool flush();

    const std::string& bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }

private:
    static constexpr std::size_t pieceSize = 8192;

    void putPiece(char c)
    {
        piece_[held_++] = c;
        if (held_ == pieceSize) flush();
    }

    std::string bytes_;  // the text of a stream in memory
    int fd_ = -1;
    char piece_[pieceSize];  // the text not yet written of a stream on a file
    std::size_t held_ = 0;
    bool failed_ = false;
};

} // namespace boardfile
