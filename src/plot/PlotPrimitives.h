#pragma once
// The figures of a plot, in board units on the page: thin lines, lines with width (the swept band)
// and filled discs, each drawn with a pen through the graphics library.
#include "plot/PlotView.h"
#include "views/Pen.h"

#include <cstdint>

namespace plot {

void plotLine(const views::Pen& pen, const PlotView& view, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// A band of `width` board units, scaled by the width scale, with its centre line.
void plotTrace(const views::Pen& pen, const PlotView& view, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t width);
// A filled disc of `diameter` board units, scaled by the radius scale.
void plotDisc(const views::Pen& pen, const PlotView& view, int16_t x, int16_t y, int startAngle, int endAngle, int16_t diameter);
// A circle outline of `radius` board units: the figure of a conic.
void plotCircle(const views::Pen& pen, const PlotView& view, int16_t x, int16_t y, int16_t radius);

} // namespace plot
