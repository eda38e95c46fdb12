#pragma once
// The text stream that items write their board-file blocks to. Like a text-mode file it turns
// every line feed into carriage return and line feed. It either keeps the text in memory, or,
// opened on a file descriptor, writes it to the file as it goes in pieces of a fixed size, so that
// a board of any size is written with the same small amount of memory.
#include <cstddef>
#include <string>
#include <string_view>

class TextStream {
public:
    TextStream() = default;
    explicit TextStream(int fd) : m_fd(fd) {}
    TextStream(const TextStream&) = delete;
    TextStream& operator=(const TextStream&) = delete;

    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void put(std::string_view text);

    // Writes what is held to the file; false when this or any earlier write failed. Nothing to do
    // for a stream in memory.
    bool flush();

    const std::string& bytes() const { return m_bytes; }
    std::string take() { return std::move(m_bytes); }

private:
    static constexpr std::size_t pieceSize = 8192;

    void putPiece(char c)
    {
        m_piece[m_held++] = c;
        if (m_held == pieceSize) flush();
    }

    std::string m_bytes;  // the text of a stream in memory
    int m_fd = -1;
    char m_piece[pieceSize];  // the text not yet written of a stream on a file
    std::size_t m_held = 0;
    bool m_failed = false;
};
