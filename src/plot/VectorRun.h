#pragma once
// The outputs that keep figures as figures: "-O gerber" writes a Gerber file per chosen layer and
// an Excellon drill file, named after the board file, in the current directory; "-O pdf" prints
// one vector PDF page to the port or to "plotfile" as the printers' pages are. Both plot after the
// board is loaded, with the layer passes and progress lines of the printed page.
#include "plot/VectorPlot.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class ItemList;

enum class VectorDevice { gerber, pdf };

// The files that "-O gerber" writes for the board file and layer mask: one per chosen layer from
// 7 down to 0 ("<board>-L<n>.gbr"), then the drill file ("<board>.drl").
std::vector<std::string> gerberFileNames(const std::string& boardFile, uint16_t layerMask);

// Writes the Gerber and drill files, each beside its old self and then renamed over it, and
// prints every name written. Returns false, with the reason on the console, when a file could
// not be written.
bool writeGerberFiles(const ItemList& board, uint16_t layerMask, const VectorScale& scale,
                      const std::string& boardFile, std::FILE* console);

// The PDF file of the board's chosen layers; empty when it could not be made.
std::string pdfDocument(const ItemList& board, uint16_t layerMask, const VectorScale& scale, std::FILE* console);
