/*
 * Appends text to the held bytes with a carriage return before each line feed; print formats
 * printf-style and passes the result to put.
 */
#include "board/TextStream.h"

#include <cstdarg>
#include <cstdio>

void TextStream::put(std::string_view text)
{
    for (char c : text) {
        if (c == '\n') m_bytes += '\r';
        m_bytes += c;
    }
}

void TextStream::print(const char* format, ...)
{
    char small[256];
    va_list args;
    va_start(args, format);
    // The first vsnprintf uses up args, so a copy is kept for formatting again when the text needs
    // more than 256 bytes.
    va_list again;
    va_copy(again, args);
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
