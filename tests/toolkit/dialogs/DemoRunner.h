#pragma once
// Runs the menu demo headless under an input script, with its end-of-run report, and reads back
// what it printed and the screenshots its script took.
#include "PngReader.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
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

// `environment` is put before the program ("CARVIX_ADAPTER=cga ..."), `arguments` after it.
inline DemoResult runMenuDemo(const std::string& script, const std::string& environment = "",
                              const std::string& arguments = "", int seconds = 60)
{
    static int runs = 0;
    const std::string scriptPath = scratchPath("script" + std::to_string(++runs) + ".txt");
    std::ofstream(scriptPath) << script;
    const std::string command = "CARVIX_VIDEO=headless CARVIX_DEMO_REPORT=1 CARVIX_SCRIPT=" + scriptPath + " "
                                + environment + " timeout " + std::to_string(seconds) + " " CARVIX_BINARY_DIR
                                + "/tools/toolkit_menu_demo " + arguments;
    DemoResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::remove(scriptPath.c_str());
    return result;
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
