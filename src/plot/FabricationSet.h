#pragma once
// The files "-O gerber" makes from a board, before any is written.
//   Without layer roles: a Gerber file per chosen layer that holds figures ("<board>-L<n>.gbr",
//   layers 7 down to 0) and one drill file ("<board>.drl").
//   With layer roles ("-F"): the set a board house reads without questions, named by what each
//   file is: copper ".gtl", ".g2l", ... ".gbl", legend ".gto"/".gbo", profile ".gko", solder mask
//   ".gts"/".gbs", paste ".gtp"/".gbp", plated holes ".drl", unplated holes "-npth.drl" and the
//   job file ".gbrjob" that lists them all.
// Holes come from every pin of the board whatever layers are chosen, each place and diameter
// once; a drill file with no holes is not made.
#include "plot/LayerRoles.h"
#include "plot/VectorPlot.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace board { class ItemList; }

namespace plot {

struct FabricationFile {
    std::string name;
    std::string function;  // the X2 file function, as "Copper,L1,Top"
    std::string polarity;
    std::string text;
};

// Every name the set for this board, layer mask and roles could take (`roles` null: none given).
std::vector<std::string> fabricationFileNames(const std::string& boardFile, uint16_t layerMask, const LayerRoles* roles);

// Plots the board into the set's files, in the order they are to be written, the job file last.
// Prints a progress line for every layer plotted and one line for each file left out (an empty
// chosen layer, no holes) or missing (no outline).
std::vector<FabricationFile> makeFabricationSet(const board::ItemList& board, uint16_t layerMask, const VectorScale& scale,
                                                const std::string& boardFile, const LayerRoles* roles, std::FILE* console);

// A text made safe inside a JSON string (without its quotes).
std::string jsonText(const std::string& text);

} // namespace plot
