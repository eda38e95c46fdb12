#pragma once
// Loading the board file to plot: the board reader's messages go to the console, nothing is drawn
// while reading, and what was read before an error stays and is plotted.
#include <cstdio>
#include <string>

namespace board { class ItemList; }

namespace plot {

// Returns false only when the scanner failed; its message has then been written to standard
// error and the run must end with status 1. A file that cannot be opened or has errors gives its
// console line and true.
bool loadPlotBoard(const std::string& fileName, board::ItemList& board, std::FILE* console);

} // namespace plot
