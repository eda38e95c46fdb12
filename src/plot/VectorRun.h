#pragma once
// The outputs that keep figures as figures: "-O gerber" writes Gerber and Excellon files named
// after the board file in the current directory; "-O pdf" prints
// one vector PDF page to the port or to "plotfile" as the printers' pages are. Both plot after the
// board is loaded, with the layer passes and progress lines of the printed page.
#include "plot/LayerRoles.h"
#include "plot/VectorPlot.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace board { class ItemList; }

namespace plot {

enum class VectorDevice { gerber, pdf };

// Writes the Gerber set (see FabricationSet.h), each file beside its old self and then renamed
// over it, and prints every name written. Returns false, with the reason on the console, when a
// file could not be written. `roles` is null when none were given.
bool writeGerberFiles(const board::ItemList& board, uint16_t layerMask, const VectorScale& scale,
                      const std::string& boardFile, const LayerRoles* roles, std::FILE* console);

// The PDF file of the board's chosen layers; empty when it could not be made.
std::string pdfDocument(const board::ItemList& board, uint16_t layerMask, const VectorScale& scale, std::FILE* console);

} // namespace plot
