#pragma once
// What each of the four printers offers: its graphics modes, the page of each mode on the chosen
// paper, and the page writer that speaks its command language.
#include "platform/printer/PageFormat.h"
#include "platform/printer/PageWriter.h"

#include <memory>
#include <optional>
#include <string>

namespace printer {

enum class PrinterModel { epsonFx, epsonLq, laserJet, postScript };

// Resolution modes of the mode word.
inline constexpr int landGR = 1;   // PostScript's only mode
inline constexpr int landLo = 3;
inline constexpr int landMed = 4;
inline constexpr int landHi = 5;

// The mode's name ("LandGR", "LandLo", "LandMed", "LandHi"), or "" for a mode the printer lacks.
const char* modeName(PrinterModel model, int resolutionMode);

// The page of a mode, or none when the printer has no such mode.
std::optional<PageFormat> pageFormat(PrinterModel model, int resolutionMode, Paper paper);

// The page writer for a mode that pageFormat accepts; `prologue` is used by PostScript only.
std::unique_ptr<PageWriter> makePageWriter(PrinterModel model, int resolutionMode, Paper paper, std::string prologue);

} // namespace printer
