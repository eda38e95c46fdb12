#pragma once
// Board text handed to the scanner for a test: either a file holding the text, whose reads come
// in whole 512-byte blocks, or a packet socket whose reads return exactly the given pieces, so a
// test can cut tokens and strings at any point between two reads.
#include "boardfile/Scanner.h"

#include <string>
#include <thread>
#include <string_view>
#include <vector>

class ScannerSource {
public:
    static ScannerSource file(std::string_view text);
    // Pieces are at most 512 bytes: a packet read cuts off what does not fit.
    static ScannerSource pieces(const std::vector<std::string>& pieces);
    // The text cut into pieces of `size` bytes.
    static ScannerSource chunked(std::string_view text, size_t size);

    ScannerSource(ScannerSource&& other) noexcept
        : m_fd(other.m_fd), m_writer(std::move(other.m_writer))
    {
        other.m_fd = -1;
    }
    ScannerSource& operator=(ScannerSource&&) = delete;
    ~ScannerSource();

    int fd() const { return m_fd; }
    // Points the scanner at this source and restarts it.
    void attach() const
    {
        scannerInput = m_fd;
        resetScanner();
    }

private:
    explicit ScannerSource(int fd) : m_fd(fd) {}
    int m_fd;
    std::thread m_writer;  // feeds the pieces, which may be more than the socket holds at once
};
