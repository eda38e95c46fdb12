#pragma once
// The text stream that items write their board-file blocks to. Like a text-mode file it turns
// every line feed into carriage return and line feed.
#include <string>
#include <string_view>

class TextStream {
public:
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void put(std::string_view text);

    const std::string& bytes() const { return m_bytes; }
    std::string take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};
