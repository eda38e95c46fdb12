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
        : fd_(other.fd_), writer_(std::move(other.writer_))
    {
        other.fd_ = -1;
    }
    ScannerSource& operator=(ScannerSource&&) = delete;
    ~ScannerSource();

    int fd() const { return fd_; }
    // Points the scanner at this source and restarts it.
    void attach() const
    {
        boardfile::scannerInput = fd_;
        boardfile::resetScanner();
    }

private:
    explicit ScannerSource(int fd) : fd_(fd) {}
    int fd_;
    std::thread writer_;  // feeds the pieces, which may be more than the socket holds at once
};
