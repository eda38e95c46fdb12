#pragma once
// Plotting a loaded board on the page: one pass per selected layer, from 7 down to 0, so that
// layer 0 lands on top. Each item plots its own figure in the pass of its own layer; a complex
// passes every pass on to its members.
#include "plot/PlotView.h"

#include <cstdint>
#include <cstdio>

namespace board { class BoardItem; }
namespace board { class ItemList; }

namespace plot {

// The colour an item plots in: its layer plus one, so that no layer plots in paper colour 0.
int plotColour(const board::BoardItem& item);

// Plots the item's figure in its colour; a complex has none of its own.
void plotItem(const board::BoardItem& item, const PlotView& view);

// The layer passes over the board. Prints "    Processing Layer %d.\n\r" on the console for every
// layer whose bit is set in `layerMask`, holding items or not.
void plotLayers(const board::ItemList& board, uint16_t layerMask, const PlotView& view, std::FILE* console);

} // namespace plot
