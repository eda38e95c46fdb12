#pragma once
// The command-line option reader: options begin with "-", every letter of the option text that is
// followed by a colon takes a value, either in the same argument right after the letter or as the
// next argument. Reading ends at the first argument that is no option; "--" and "-" alone are
// skipped and end it too. A letter that is not in the option text, or that has no value left, is
// complained about on standard error and skipped.
#include <cstdio>

namespace plot {

class OptionReader {
public:
    OptionReader(int argc, char** argv, const char* optionText, std::FILE* complaints);

    // The next option letter, or -1 when option reading is over. value() is the letter's value.
    int next();
    const char* value() const { return value_; }

private:
    void complain();

    int argc_;
    char** argv_;
    const char* optionText_;
    std::FILE* complaints_;
    int index_ = 1;           // the argument being read
    const char* position_ = nullptr;  // the next letter inside it, or null for a new argument
    const char* value_ = nullptr;
};

} // namespace plot
