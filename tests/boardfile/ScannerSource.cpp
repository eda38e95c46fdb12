/*
 * Builds the inputs the scanner tests read from. file() writes the text into an anonymous memory
 * file and rewinds it, so the scanner's reads see it in whole blocks. pieces() uses a packet
 * socket pair: a background thread sends each piece as one packet, so each read returns exactly
 * one piece. chunked() cuts the text into equal pieces for pieces(). The destructor closes the
 * read end before joining, so a writer blocked on send fails and the join can finish.
 */
#include "ScannerSource.h"

#include <stdexcept>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

void writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        ssize_t count = ::write(fd, text.data(), text.size());
        // A write that returns zero or an error would otherwise loop forever, so it throws
        // instead.
        if (count <= 0) throw std::runtime_error("cannot write the test input");
        text.remove_prefix(static_cast<size_t>(count));
    }
}

}  // namespace

ScannerSource ScannerSource::file(std::string_view text)
{
    int fd = memfd_create("board", 0);
    if (fd < 0) throw std::runtime_error("memfd_create failed");
    writeAll(fd, text);
    // Writing leaves the offset at the end of the text, so without this rewind the scanner's first
    // read would find nothing.
    lseek(fd, 0, SEEK_SET);
    return ScannerSource(fd);
}

ScannerSource ScannerSource::pieces(const std::vector<std::string>& pieces)
{
    // A packet read of 512 bytes drops the rest of a longer packet, so longer pieces are refused
    // before any socket is made.
    for (const std::string& piece : pieces)
        if (piece.size() > 512) throw std::invalid_argument("a read of 512 bytes would cut the piece short");
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends) != 0) throw std::runtime_error("socketpair failed");
    ScannerSource source(ends[0]);
    int writeEnd = ends[1];
    source.writer_ = std::thread([writeEnd, pieces] {
        for (const std::string& piece : pieces) {
            if (piece.empty()) continue;  // an empty packet would read as the end of input
            // MSG_NOSIGNAL turns a send to an already closed reader into an error return that ends
            // the loop, instead of a SIGPIPE.
            if (::send(writeEnd, piece.data(), piece.size(), MSG_NOSIGNAL) < 0) break;
        }
        ::close(writeEnd);
    });
    return source;
}

ScannerSource ScannerSource::chunked(std::string_view text, size_t size)
{
    std::vector<std::string> parts;
    for (size_t at = 0; at < text.size(); at += size) parts.emplace_back(text.substr(at, size));
    return pieces(parts);
}

ScannerSource::~ScannerSource()
{
    if (fd_ >= 0) ::close(fd_);  // a writer still sending then fails and stops
    if (writer_.joinable()) writer_.join();
}
