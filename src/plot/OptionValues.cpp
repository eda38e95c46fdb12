#include "plot/OptionValues.h"

#include <algorithm>
#include <cstdlib>

int16_t originValue(const char* text)
{
    // The host's long may be wider than 32 bits; a value that a 32-bit long cannot hold stops
    // at the end of its range, as reading it into one would.
    const long long value = std::clamp<long long>(std::strtoll(text, nullptr, 10), INT32_MIN, INT32_MAX);
    return static_cast<int16_t>(static_cast<uint16_t>(value));
}

uint16_t layerMaskValue(const char* digits)
{
    uint16_t mask = 0;
    for (const char* c = digits; *c; ++c)
        if (*c >= '0' && *c <= '9') mask = static_cast<uint16_t>(mask | (1u << (*c - '0')));
    return mask;
}
