#include "plot/OptionReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using plot::OptionReader;

namespace {

struct Reading {
    std::string options;     // letter=value pairs as read
    std::string complaints;  // what standard error got
    int stoppedAt = 0;
};

Reading readAll(std::vector<std::string> args)
{
    args.insert(args.begin(), "plotwell");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* complaints = open_memstream(&buffer, &size);
    OptionReader reader(static_cast<int>(argv.size()), argv.data(), "x:y:s:o:m:p:l:t:r:X:Y:S:O:M:P:L:T:R:", complaints);
    Reading reading;
    for (int letter; (letter = reader.next()) != -1;)
        reading.options += std::string(1, char(letter)) + "=" + reader.value() + ";";
    std::fclose(complaints);
    reading.complaints.assign(buffer, size);
    std::free(buffer);
    return reading;
}

TEST(OptionReader, ValuesAttachedOrInTheNextArgument)
{
    const struct {
        std::vector<std::string> args;
        const char* options;
        int complaints;
    } cases[] = {
        {{"-Ofx", "board.pcb"}, "O=fx;", 0},
        {{"-o", "FX", "board.pcb"}, "o=FX;", 0},
        {{"-S2", "-L", "13", "b"}, "S=2;L=13;", 0},
        {{"-q", "-OPS", "b"}, "O=PS;", 1},        // unknown letter, then the device still counts
        {{"-qOPS", "b"}, "O=PS;", 1},             // the rest of the same argument goes on
        {{"-:x5", "b"}, "x=5;", 1},               // a colon is no option letter
        {{"-O"}, "", 1},                          // a letter without a value left
        {{"board.pcb", "-Ofx"}, "", 0},           // reading ends at the first non-option
        {{"--", "-Ofx"}, "", 0},                  // "--" is skipped and ends reading
        {{"-", "-Ofx"}, "", 0},
    };
    for (const auto& c : cases) {
        Reading r = readAll(c.args);
        EXPECT_EQ(r.options, c.options) << c.args[0];
        std::string expected;
        for (int i = 0; i < c.complaints; ++i) expected += "get command line option: Invalid argument\n";
        EXPECT_EQ(r.complaints, expected) << c.args[0];
    }
}

} // namespace
