#pragma once
// Runs the real carvix program headless under an input script and reads back what it left: its
// exit status and console output, the state report it writes at its end, and the screenshots the
// script asked for.
#include "PngReader.h"

#include <map>
#include <string>
#include <vector>

namespace carvixtest {

struct CarvixRun {
    int status = -1;
    std::string output;
    std::vector<std::string> state;    // the lines of the state report
    std::map<std::string, test::PaletteImage> shots;  // by the name given in the script
    std::string line(const std::string& start) const;  // the first state line that starts so
};

// The script may name shots as "shot NAME"; they are read back into CarvixRun::shots.
CarvixRun runCarvix(const std::string& adapter, const std::string& script);

} // namespace carvixtest
