#include "plot/OptionValues.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <cstdlib>
#include <string>

namespace plot {

int16_t originValue(const char* text)
{
    // The host's long may be wider than 32 bits; a value that a 32-bit long cannot hold stops
    // at the end of its range, as reading it into one would.
    const long long value = std::clamp<long long>(std::strtoll(text, nullptr, 10), INT32_MIN, INT32_MAX);
    return static_cast<int16_t>(static_cast<uint16_t>(value));
}

float scaleValue(const char* text)
{
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    const char* start = p;
    if (*p == '+' || *p == '-') ++p;
    bool digits = false;
    while (digit(*p)) ++p, digits = true;
    if (*p == '.') {
        ++p;
        while (digit(*p)) ++p, digits = true;
    }
    if (!digits) return 0.0f;
    if (*p == 'e' || *p == 'E') {
        const char* exponent = p + 1;
        if (*exponent == '+' || *exponent == '-') ++exponent;
        if (digit(*exponent)) {
            while (digit(*exponent)) ++exponent;
            p = exponent;
        }
    }
    // Only the decimal number itself is handed to the library's reader.
    // A number beyond the range of a 32-bit float is taken as infinite, which every scale refuses.
    const double value = std::strtod(std::string(start, p).c_str(), nullptr);
    if (std::fabs(value) > std::numeric_limits<float>::max()) return value < 0 ? -HUGE_VALF : HUGE_VALF;
    return static_cast<float>(value);
}

uint16_t layerMaskValue(const char* digits)
{
    uint16_t mask = 0;
    for (const char* c = digits; *c; ++c)
        if (*c >= '0' && *c <= '9') mask = static_cast<uint16_t>(mask | (1u << (*c - '0')));
    return mask;
}

} // namespace plot
