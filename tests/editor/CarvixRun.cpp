#include "CarvixRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

namespace carvixtest {

std::string CarvixRun::line(const std::string& start) const
{
    for (const std::string& l : state)
        if (l.rfind(start, 0) == 0) return l;
    return {};
}

CarvixRun runCarvix(const std::string& adapter, const std::string& script)
{
    static int runs = 0;
    const std::string base = ::testing::TempDir() + "carvix_" + std::to_string(getpid()) + "_" + std::to_string(++runs);
    // Shot names become files beside the script.
    std::string text;
    std::vector<std::string> names;
    std::istringstream lines(script);
    for (std::string l; std::getline(lines, l);) {
        if (l.rfind("shot ", 0) == 0) {
            names.push_back(l.substr(5));
            l = "shot " + base + "_" + names.back() + ".png";
        }
        text += l + "\n";
    }
    std::ofstream(base + ".txt") << text;
    const std::string command = "CARVIX_VIDEO=headless CARVIX_ADAPTER=" + adapter + " CARVIX_SCRIPT=" + base
        + ".txt CARVIX_STATE_FILE=" + base + ".state " + CARVIX_BINARY_DIR + "/src/editor/carvix 2>&1";
    CarvixRun run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream state(base + ".state");
    for (std::string l; std::getline(state, l);) run.state.push_back(l);
    for (const std::string& name : names) {
        test::PaletteImage shot;
        if (test::readPaletteImage(base + "_" + name + ".png", shot)) run.shots[name] = std::move(shot);
        std::remove((base + "_" + name + ".png").c_str());
    }
    std::remove((base + ".txt").c_str());
    std::remove((base + ".state").c_str());
    return run;
}

} // namespace carvixtest
