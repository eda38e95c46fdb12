/*
 * Runs the headless carvix program under a script and gathers what it left: runCarvix turns each
 * "shot NAME" line into a PNG path of its own, passes the adapter and a state-file path through
 * the environment, then reads the state lines and the named shots into a CarvixRun and deletes
 * those files.
 */
#include "CarvixRun.h"

#include "ChildProgram.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace carvixtest {

std::string CarvixRun::line(const std::string& start) const
{
    // Prefix match: rfind from position 0 only hits at the start; the first match wins, no match
    // gives an empty string.
    for (const std::string& l : state)
        if (l.rfind(start, 0) == 0) return l;
    return {};
}

CarvixRun runCarvix(const std::string& adapter, const std::string& script)
{
    static int runs = 0;
    // The process id and a per-call counter keep every run's files apart.
    const std::string base = ::testing::TempDir() + "carvix_" + std::to_string(getpid()) + "_" + std::to_string(++runs);
    // Shot names become files of their own.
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
    const test::ProgramRun program = test::runProgram(
        {.program = CARVIX_BINARY_DIR "/src/editor/carvix",
         .environment = {"CARVIX_VIDEO=headless", "CARVIX_ADAPTER=" + adapter, "CARVIX_STATE_FILE=" + base + ".state"},
         .script = text,
         .errorsIntoOutput = true});
    CarvixRun run;
    run.status = program.status;
    run.output = program.out;
    std::ifstream state(base + ".state");
    for (std::string l; std::getline(state, l);) run.state.push_back(l);
    for (const std::string& name : names) {
        test::PaletteImage shot;
        // An unreadable or missing shot is simply absent from shots.
        if (test::readPaletteImage(base + "_" + name + ".png", shot)) run.shots[name] = std::move(shot);
        std::remove((base + "_" + name + ".png").c_str());
    }
    std::remove((base + ".state").c_str());
    return run;
}

} // namespace carvixtest
