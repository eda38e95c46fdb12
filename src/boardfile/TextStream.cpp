/*
 * Turns every line feed into a carriage return and line feed. The text goes either into bytes_ or,
 * for a stream on a file, into an 8192-byte piece that putPiece hands to flush each time it fills.
 * The owner must call flush once more at the end to write the last, partly filled piece.
 */
#include "boardfile/TextStream.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <unistd.h>

namespace boardfile {

void TextStream::put(std::string_view text)
{
    if (fd_ >= 0) {
        for (char c : text) {
            if (c == '\n') putPiece('\r');
            putPiece(c);
        }
        return;
    }
    for (char c : text) {
        if (c == '\n') bytes_ += '\r';
        bytes_ += c;
    }
}

bool TextStream::flush()
{
    std::size_t done = 0;
    // Once failed_ is set it stays set, so later flushes write nothing and drop what is held; a
    // zero count is taken as a failure, so the loop cannot spin.
    while (!failed_ && done < held_) {
        const ssize_t count = ::write(fd_, piece_ + done, held_ - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) failed_ = true;
        else done += static_cast<std::size_t>(count);
    }
    held_ = 0;
    return !failed_;
}

void TextStream::print(const char* format, ...)
{
    char small[256];
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    // The arguments are copied first because this call uses them up, and a text of 256 characters
    // or more has to be formatted a second time.
    int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        return;
    }
    if (static_cast<size_t>(length) < sizeof small) {
        put(std::string_view(small, static_cast<size_t>(length)));
    } else {
        std::string large(static_cast<size_t>(length) + 1, '\0');
        std::vsnprintf(large.data(), large.size(), format, again);
        large.resize(static_cast<size_t>(length));
        put(large);
    }
    va_end(again);
}

} // namespace boardfile
