#pragma once
// Runs the real carvix program headless under an input script and reads back what it left: its
// exit status and console output, the state report it writes at its end, and the screenshots the
// script asked for.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace carvixtest {

struct Shot {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // palette indices
    int at(int x, int y) const { return pixels[size_t(y * width + x)]; }
    int count(int colour, int x1, int y1, int x2, int y2) const;
};

struct CarvixRun {
    int status = -1;
    std::string output;
    std::vector<std::string> state;    // the lines of the state report
    std::map<std::string, Shot> shots;  // by the name given in the script
    std::string line(const std::string& start) const;  // the first state line that starts so
};

// The script may name shots as "shot NAME"; they are read back into CarvixRun::shots.
CarvixRun runCarvix(const std::string& adapter, const std::string& script);

} // namespace carvixtest
