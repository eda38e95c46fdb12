#pragma once
// Plotting a board as vector figures in inches, for the outputs that keep figures as figures
// (Gerber, Excellon, PDF) instead of printer dots. The origin and scales act as on paper: the
// board point (X, Y) is the origin, a board unit is 1 / D inch (D = 1000 / S truncated, so a
// thousandth of an inch at scale 1), trace and text stroke widths are scaled by T and pin
// diameters by R.
#include <cstdint>

namespace board { class ItemList; }

namespace plot {

struct InchPoint {
    double x = 0;
    double y = 0;
};

// Where the figures of a layer go.
class VectorSink {
public:
    virtual ~VectorSink() = default;
    // A line with round ends `width` inches wide; a width of 0 is a thin line.
    virtual void stroke(InchPoint from, InchPoint to, double width) = 0;
    // A filled disc; a hole is the paper-coloured (or drilled) disc of a pin.
    virtual void disc(InchPoint centre, double diameter, bool hole) = 0;
    // A thin circle outline.
    virtual void circle(InchPoint centre, double radius) = 0;
};

struct VectorScale {
    int16_t X = 0;
    int16_t Y = 0;
    int16_t D = 1000;
    float widthScale = 1.0f;
    float radiusScale = 1.0f;

    InchPoint toInches(int16_t x, int16_t y) const
    {
        return {double(int32_t{x} - X) / D, double(int32_t{y} - Y) / D};
    }
};

// The figures of every item on `layer` (0 to 7), walked from the front of the list as the layer
// passes on paper walk it; a complex hands on its members, each on its own layer. Traces and text
// strokes whose scaled width is not above 0 are thin lines; discs whose scaled diameter is not
// above 0 are left out.
void plotVectorLayer(const board::ItemList& board, int layer, const VectorScale& scale, VectorSink& sink);

} // namespace plot
