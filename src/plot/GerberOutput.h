#pragma once
// Fabrication output: one Gerber RS-274X file per layer and one Excellon drill file, in inches
// with six decimals, so that a board unit (a thousandth of an inch at scale 1) is exact.
//   - traces and text strokes: draws of a round aperture of their width;
//   - vectors and traces without width: draws of the thin aperture;
//   - pins: round flashes of their outside diameter; their holes go to the drill file;
//   - conics: full circles drawn with the thin aperture as arcs.
#include "plot/VectorPlot.h"

#include <map>
#include <string>
#include <vector>

// The thin aperture: 4 thousandths of an inch, the finest line board houses commonly make.
inline constexpr double thinApertureInches = 0.004;

class GerberLayer final : public VectorSink {
public:
    void stroke(InchPoint from, InchPoint to, double width) override;
    void disc(InchPoint centre, double diameter, bool hole) override;
    void circle(InchPoint centre, double radius) override;

    // The file: `layer` and `boardName` are named in its attributes and comment.
    std::string text(int layer, const std::string& boardName) const;
    // The pins' holes met on this layer: diameter and centre.
    const std::vector<std::pair<double, InchPoint>>& holes() const { return m_holes; }

private:
    enum class Kind { draw, flash, circle };
    struct Figure {
        Kind kind;
        int aperture;
        InchPoint a, b;  // draw: the ends; flash: a; circle: centre a, radius b.x
    };
    int aperture(double diameter);

    std::map<long long, int> m_apertures;  // diameter in millionths of an inch to D code
    std::vector<double> m_apertureSizes;
    std::vector<Figure> m_figures;
    std::vector<std::pair<double, InchPoint>> m_holes;
};

// The Excellon drill file: a tool for each distinct hole diameter, holes at the pins' centres.
std::string excellonDrill(const std::vector<std::pair<double, InchPoint>>& holes, const std::string& boardName);
