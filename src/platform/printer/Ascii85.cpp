/*
 * Encodes big-endian four-byte groups as base-85 digits, most significant first. Every character
 * passes through a line breaker that wraps at lineLength columns and keeps the end mark whole.
 */
#include "platform/printer/Ascii85.h"

namespace printer {

namespace {

class LineBreaker {
public:
    LineBreaker(std::string& out, int lineLength) : out_(out), lineLength_(lineLength) {}
    void put(char c)
    {
        // The newline is written before the character that would overflow the line, so output
        // never ends in a line break from here.
        if (column_ == lineLength_) {
            out_.push_back('\n');
            column_ = 0;
        }
        out_.push_back(c);
        ++column_;
    }

    // The end mark "~>", never split across lines.
    void putEnd()
    {
        if (column_ + 2 > lineLength_) {
            out_.push_back('\n');
            column_ = 0;
        }
        out_ += "~>";
        column_ += 2;
    }

private:
    std::string& out_;
    int lineLength_;
    int column_ = 0;
};

} // namespace

void appendAscii85(std::string& out, const uint8_t* data, size_t size, int lineLength)
{
    LineBreaker line(out, lineLength);
    size_t i = 0;
    for (; i + 4 <= size; i += 4) {
        uint32_t v = (uint32_t(data[i]) << 24) | (uint32_t(data[i + 1]) << 16) | (uint32_t(data[i + 2]) << 8) | data[i + 3];
        if (v == 0) {
            line.put('z');
            continue;
        }
        char digits[5];
        for (int d = 4; d >= 0; --d) {
            digits[d] = static_cast<char>('!' + v % 85);
            v /= 85;
        }
        for (char c : digits) line.put(c);
    }
    size_t rest = size - i;
    if (rest > 0) {
        uint32_t v = 0;
        // A short group is padded with zero bytes: with 2 bytes left, only the first three digits
        // are written.
        for (size_t k = 0; k < 4; ++k) v = (v << 8) | (k < rest ? data[i + k] : 0);
        char digits[5];
        for (int d = 4; d >= 0; --d) {
            digits[d] = static_cast<char>('!' + v % 85);
            v /= 85;
        }
        for (size_t k = 0; k < rest + 1; ++k) line.put(digits[k]);
    }
    line.putEnd();
    // This final newline follows the end mark even when the line was just filled.
    out.push_back('\n');
}

} // namespace printer
