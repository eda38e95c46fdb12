#pragma once
// A model of an Epson dot-matrix printer reading ESC/P, written from the printer references:
// it follows the paper feed and the print head and records where every dot lands on the paper.
// Positions are kept in 1/1080 inch along the feed and 1/720 inch across the carriage, fine
// enough for every spacing and density of the FX and LQ.
#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace printer::test {

enum class EpsonHead { ninePin, twentyFourPin };

struct PrintedDots {
    std::set<std::pair<int, int>> dots;  // (feed position /1080 in, carriage position /720 in)
    int formFeeds = 0;
    int droppedAdjacentDots = 0;         // dots a "without adjacent dots" density left out
    std::string error;                   // first command the model did not understand
};

PrintedDots decodeEscp(const std::string& data, EpsonHead head);

} // namespace printer::test
