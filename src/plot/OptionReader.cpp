/*
 * Reads option letters one call at a time: `index_` marks the next argument and `position_` the
 * next letter inside a group such as "-ab", both kept between calls. Only letters followed by a
 * colon in the option text are accepted.
 */
#include "plot/OptionReader.h"

#include <cstring>

namespace plot {

OptionReader::OptionReader(int argc, char** argv, const char* optionText, std::FILE* complaints)
    : argc_(argc), argv_(argv), optionText_(optionText), complaints_(complaints)
{
}

void OptionReader::complain()
{
    std::fprintf(complaints_, "%s: %s\n", "get command line option", "Invalid argument");
}

int OptionReader::next()
{
    for (;;) {
        value_ = nullptr;
        if (!position_ || !*position_) {
            if (index_ >= argc_) return -1;
            const char* argument = argv_[index_];
            // The argument that is no option is not consumed, so index_ still points at it when
            // reading stops.
            if (argument[0] != '-') return -1;
            if (argument[1] == '\0' || argument[1] == '-') {
                ++index_;
                return -1;
            }
            position_ = argument + 1;
            ++index_;
        }
        const char letter = *position_++;
        // A colon is never an option letter, though strchr would find one in the option text.
        const char* known = letter == ':' ? nullptr : std::strchr(optionText_, letter);
        // A letter in the option text without a colon after it is refused too.
        if (!known || known[1] != ':') {
            complain();
            continue;
        }
        if (*position_) {
            value_ = position_;
            position_ = nullptr;
            return static_cast<unsigned char>(letter);
        }
        position_ = nullptr;
        // The complaint names no letter; reading then moves on and returns -1.
        if (index_ >= argc_) {
            complain();
            continue;
        }
        value_ = argv_[index_++];
        return static_cast<unsigned char>(letter);
    }
}

} // namespace plot
