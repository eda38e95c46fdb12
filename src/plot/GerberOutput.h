#pragma once
// Fabrication output: Gerber RS-274X files and Excellon drill files, in inches with six
// decimals, so that a board unit (a thousandth of an inch at scale 1) is exact.
//   - traces and text strokes: draws of a round aperture of their width;
//   - vectors and traces without width: draws of the thin aperture;
//   - pins: round flashes of their outside diameter; their holes go to the drill file;
//   - conics: full circles drawn with the thin aperture as arcs.
// On the board's profile every figure is drawn with the thin aperture: strokes along their centre
// lines, pins as circles of their outside diameter.
// The figures are written modally: a coordinate that did not change, a repeated code and a move to
// where the pen already is are left out.
#include "plot/VectorPlot.h"

#include <string>
#include <vector>

namespace plot {

// The thin aperture: 4 thousandths of an inch, the finest line board houses commonly make.
inline constexpr double thinApertureInches = 0.004;

// What an aperture is for, as the file's readers are told (".AperFunction").
enum class ApertureFunction { other, conductor, componentPad, smdPad, profile };

// Board text (a name) made safe inside a Gerber comment or attribute: "*", "%", ",", "\", control
// characters and bytes beyond ASCII are written as "\uXXXX" escapes (a byte beyond ASCII as the
// character of that number), so that it can never end a word or start an extended code.
std::string gerberSafeText(const std::string& text);

// What a file says about itself: a comment naming the board and the X2 file attributes.
struct GerberFileHeader {
    std::string comment;       // board text already made safe
    std::string fileFunction;  // as "Copper,L1,Top"
    std::string polarity = "Positive";
};

// A pad met on a layer: a pin's disc, with whether the pin has a hole.
struct GerberPad {
    InchPoint centre;
    double diameter;
    bool hole;
};

// A rectangle in inches; empty until something is added.
struct InchExtent {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool empty = true;
    void add(double x, double y, double margin);
};

class GerberLayer final : public VectorSink {
public:
    // How the figures are coded: `other` tags every aperture Other; `copper` tags pins as
    // component or SMD pads and the rest as conductors; `profile` draws everything thin as the
    // board's profile.
    enum class Use { other, copper, profile };
    explicit GerberLayer(Use use = Use::other) : use_(use) {}

    void stroke(InchPoint from, InchPoint to, double width) override;
    void disc(InchPoint centre, double diameter, bool hole) override;
    void circle(InchPoint centre, double radius) override;
    // A flash not from a figure: a solder mask opening or a paste deposit.
    void flash(InchPoint centre, double diameter, ApertureFunction function);

    bool empty() const { return figures_.empty(); }
    std::string text(const GerberFileHeader& header) const;
    // The pins' holes met on this layer: diameter and centre.
    const std::vector<std::pair<double, InchPoint>>& holes() const { return holes_; }
    // The pins' discs met on this layer.
    std::vector<GerberPad> pads() const;
    // Where the figures lie: along their centre lines, and with their widths.
    const InchExtent& lines() const { return lines_; }
    const InchExtent& ink() const { return ink_; }

private:
    enum class Kind { draw, flash, circle };
    struct Figure {
        Kind kind;
        ApertureFunction function;
        double size;     // the aperture's diameter
        InchPoint a, b;  // draw: the ends; flash: a; circle: centre a, radius b.x
    };
    void add(const Figure& figure);

    Use use_;
    std::vector<Figure> figures_;
    std::vector<std::pair<double, InchPoint>> holes_;
    InchExtent lines_, ink_;
};

// A hole of the drill files: its centre and diameter in inches.
struct DrillHole {
    InchPoint centre;
    double diameter;
};

// The Excellon drill file: a tool for each distinct hole diameter, holes at the given centres.
// `fileFunction` is as "Plated,1,2,PTH"; `comment` is board text already made safe.
std::string excellonDrill(const std::vector<DrillHole>& holes, const std::string& comment, const std::string& fileFunction);

} // namespace plot
