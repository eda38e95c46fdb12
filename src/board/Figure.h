#pragma once
// An item's figure: the thin lines, wide lines and discs it is drawn with, in board units. The
// editor's screen and Plotwell's page are two renderers of the same description.
#include "board/BoardPoint.h"

namespace board {

class FigureSink {
public:
    virtual ~FigureSink() = default;
    // A line one pixel (or dot) wide whatever the scale.
    virtual void thinLine(BoardPoint from, BoardPoint to) = 0;
    // A band of `width` board units with rounded ends, drawn with its centre line.
    virtual void wideLine(BoardPoint from, BoardPoint to, int16_t width) = 0;
    // A filled disc of `diameter` board units; a hole paints background (screen colour 1, paper).
    virtual void disc(BoardPoint centre, int16_t diameter, bool hole) = 0;
    // A circle outline of `radius` board units (the conic's figure; renderers may leave it out).
    virtual void circle(BoardPoint centre, int16_t radius) { (void)centre; (void)radius; }
};

} // namespace board
