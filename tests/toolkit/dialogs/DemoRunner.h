#pragma once
// Runs the menu demo headless under an input script, with its end-of-run report, and reads back
// what it printed and the screenshots its script took.
#include "ChildProgram.h"
#include "PngReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace toolkit::testing {

struct DemoResult {
    int status = -1;
    std::string output;
    bool said(const std::string& line) const { return ("\n" + output).find("\n" + line + "\n") != std::string::npos; }
    // The value of the report's "POINTER x y" line.
    bool pointer(int& x, int& y) const
    {
        const auto at = output.find("POINTER ");
        return at != std::string::npos && std::sscanf(output.c_str() + at, "POINTER %d %d", &x, &y) == 2;
    }
};

inline std::string scratchPath(const std::string& name)
{
    return ::testing::TempDir() + "menudemo_" + std::to_string(getpid()) + "_" + name;
}

// `environment` holds settings ("CARVIX_ADAPTER=cga", ...), `arguments` go after the program.
inline DemoResult runMenuDemo(const std::string& script, const std::vector<std::string>& environment = {},
                              const std::vector<std::string>& arguments = {}, int seconds = 60)
{
    std::vector<std::string> settings{"CARVIX_VIDEO=headless", "CARVIX_DEMO_REPORT=1"};
    settings.insert(settings.end(), environment.begin(), environment.end());
    const ::test::ProgramRun run = ::test::runProgram(
        {.program = CARVIX_BINARY_DIR "/tools/toolkit_menu_demo", .args = arguments, .environment = settings, .script = script},
        seconds);
    return {run.status, run.out};
}

// A screenshot of the demo: palette indices.
using Shot = ::test::PaletteImage;

inline Shot readShot(const std::string& path)
{
    Shot shot;
    EXPECT_TRUE(::test::readPaletteImage(path, shot)) << path;
    return shot;
}

} // namespace toolkit::testing
