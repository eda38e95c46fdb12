/*
 * Turns plotted figures into Gerber and Excellon text. A GerberLayer records each figure as a
 * draw, flash or circle tagged with an aperture function, tracking two extents and the pins'
 * holes. text() gives each distinct size and function an aperture code, writes the header and
 * apertures, then passes the figures in recorded order to a coder that omits what the pen state
 * already holds. excellonDrill groups holes into tools by diameter.
 */
#include "plot/GerberOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

namespace plot {

namespace {

// Inches in millionths, the unit of every coordinate and size written.
long long micro(double inches) { return std::llround(inches * 1e6); }

// Writes the rounded value from integer parts with six decimals: -0.0015 becomes -1500 and then
// "-0.001500".
std::string decimal(double inches)
{
    char text[40];
    const long long m = micro(inches);
    std::snprintf(text, sizeof text, "%s%lld.%06lld", m < 0 ? "-" : "", std::llabs(m) / 1000000, std::llabs(m) % 1000000);
    return text;
}

const char* functionName(ApertureFunction function)
{
    switch (function) {
    case ApertureFunction::conductor: return "Conductor";
    case ApertureFunction::componentPad: return "ComponentPad";
    case ApertureFunction::smdPad: return "SMDPad,CuDef";
    case ApertureFunction::profile: return "Profile";
    case ApertureFunction::other: break;
    }
    return "Other,Figure";
}

// The figures' codes with the pen's state kept: coordinates and codes that would repeat what is
// already in force are left out.
class ModalCoder {
public:
    explicit ModalCoder(std::string& out) : out_(out) {}

    // No code is -1, so the first select always writes.
    void select(int code)
    {
        if (code == aperture_) return;
        out_ += 'D';
        out_ += std::to_string(code);
        out_ += "*\n";
        aperture_ = code;
    }
    // Compared as strings; starting empty, the first mode always writes.
    void mode(const char* code)
    {
        if (mode_ == code) return;
        out_ += code;
        out_ += "*\n";
        mode_ = code;
    }
    void moveTo(long long x, long long y)
    {
        if (x_ == x && y_ == y) return;
        operation(x, y, "D02");
    }
    void drawTo(long long x, long long y) { operation(x, y, "D01"); }
    void flashAt(long long x, long long y) { operation(x, y, "D03"); }
    // A counter-clockwise full circle from the current point about (x + i, y + j).
    void fullCircle(long long i, long long j)
    {
        mode("G03");
        out_ += 'I';
        out_ += std::to_string(i);
        out_ += 'J';
        out_ += std::to_string(j);
        out_ += "D01*\n";
    }
    bool at(long long x, long long y) const { return x_ == x && y_ == y; }

private:
    // An operation at (x, y) naming only what changed; at least X so that it never stands bare.
    void operation(long long x, long long y, const char* code)
    {
        // X is written when it changed or when neither did, so an operation is never bare. From
        // (100, 200), a draw to (100, 300) writes "Y300D01" and one to (100, 200) writes
        // "X100D01"; while both coordinates are unset, both are written.
        const bool sameX = x_ == x, sameY = y_ == y;
        if (!sameX || sameY) {
            out_ += 'X';
            out_ += std::to_string(x);
        }
        if (!sameY) {
            out_ += 'Y';
            out_ += std::to_string(y);
        }
        out_ += code;
        out_ += "*\n";
        x_ = x, y_ = y;
    }

    std::string& out_;
    int aperture_ = -1;
    std::string mode_;
    std::optional<long long> x_, y_;
};

} // namespace

std::string gerberSafeText(const std::string& text)
{
    std::string safe;
    for (unsigned char c : text) {
        if (c < 0x20 || c >= 0x7f || c == '*' || c == '%' || c == ',' || c == '\\') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", c);
            safe += escape;
        } else {
            safe += static_cast<char>(c);
        }
    }
    return safe;
}

void InchExtent::add(double x, double y, double margin)
{
    // The first point seeds every bound; without this, the zero defaults would stretch the extent
    // to the origin.
    if (empty) {
        minX = maxX = x, minY = maxY = y, empty = false;
    }
    minX = std::min(minX, x - margin), maxX = std::max(maxX, x + margin);
    minY = std::min(minY, y - margin), maxY = std::max(maxY, y + margin);
}

void GerberLayer::add(const Figure& f)
{
    figures_.push_back(f);
    switch (f.kind) {
    case Kind::draw:
        for (InchPoint p : {f.a, f.b}) lines_.add(p.x, p.y, 0), ink_.add(p.x, p.y, f.size / 2);
        break;
    case Kind::flash: lines_.add(f.a.x, f.a.y, f.size / 2), ink_.add(f.a.x, f.a.y, f.size / 2); break;
    case Kind::circle: lines_.add(f.a.x, f.a.y, f.b.x), ink_.add(f.a.x, f.a.y, f.b.x + f.size / 2); break;
    }
}

void GerberLayer::stroke(InchPoint from, InchPoint to, double width)
{
    switch (use_) {
    case Use::profile: add({Kind::draw, ApertureFunction::profile, thinApertureInches, from, to}); break;
    case Use::copper: add({Kind::draw, ApertureFunction::conductor, width > 0 ? width : thinApertureInches, from, to}); break;
    case Use::other: add({Kind::draw, ApertureFunction::other, width > 0 ? width : thinApertureInches, from, to}); break;
    }
}

void GerberLayer::disc(InchPoint centre, double diameter, bool hole)
{
    if (hole) {
        holes_.emplace_back(diameter, centre);
        // The pin's disc just before is a pad with a hole.
        if (use_ == Use::copper && !figures_.empty()) {
            Figure& pad = figures_.back();
            // Relies on the pin's pad disc arriving just before its hole; places are compared in
            // millionths so float noise does not stop the match.
            if (pad.kind == Kind::flash && pad.function == ApertureFunction::smdPad && micro(pad.a.x) == micro(centre.x) &&
                micro(pad.a.y) == micro(centre.y))
                pad.function = ApertureFunction::componentPad;
        }
        return;
    }
    switch (use_) {
    // On a profile a pin is outlined as a thin circle of its outside diameter, not flashed.
    case Use::profile: add({Kind::circle, ApertureFunction::profile, thinApertureInches, centre, {diameter / 2, 0}}); break;
    case Use::copper: add({Kind::flash, ApertureFunction::smdPad, diameter, centre, {}}); break;
    case Use::other: add({Kind::flash, ApertureFunction::other, diameter, centre, {}}); break;
    }
}

void GerberLayer::circle(InchPoint centre, double radius)
{
    const ApertureFunction function = use_ == Use::profile  ? ApertureFunction::profile
                                      : use_ == Use::copper ? ApertureFunction::conductor
                                                             : ApertureFunction::other;
    add({Kind::circle, function, thinApertureInches, centre, {radius, 0}});
}

void GerberLayer::flash(InchPoint centre, double diameter, ApertureFunction function)
{
    add({Kind::flash, function, diameter, centre, {}});
}

std::vector<GerberPad> GerberLayer::pads() const
{
    std::vector<GerberPad> found;
    for (const Figure& f : figures_)
        if (f.kind == Kind::flash && (f.function == ApertureFunction::componentPad || f.function == ApertureFunction::smdPad))
            found.push_back({f.a, f.size, f.function == ApertureFunction::componentPad});
    return found;
}

std::string GerberLayer::text(const GerberFileHeader& header) const
{
    // Apertures in the order their size and function first appear.
    std::map<std::pair<long long, ApertureFunction>, int> codes;
    std::vector<std::pair<long long, ApertureFunction>> apertures;
    std::vector<int> figureCodes;
    figureCodes.reserve(figures_.size());
    for (const Figure& f : figures_) {
        const std::pair<long long, ApertureFunction> key{micro(f.size), f.function};
        // Codes start at 10, the first the format leaves for apertures, and a repeated size and
        // function reuses its code: sizes 0.004, 0.050 and 0.004 of one function get D10, D11 and
        // D10.
        auto [it, added] = codes.try_emplace(key, 10 + static_cast<int>(apertures.size()));
        if (added) apertures.push_back(key);
        figureCodes.push_back(it->second);
    }

    std::string out;
    out.reserve(figures_.size() * 24 + 1024);
    out += "G04 " + header.comment + ", plotted by Plotwell*\n";
    out += "%TF.GenerationSoftware,Carvix,Plotwell,1.0*%\n";
    out += "%TF.FileFunction," + header.fileFunction + "*%\n";
    out += "%TF.FilePolarity," + header.polarity + "*%\n";
    out += "%TF.SameCoordinates*%\n";
    // Absolute coordinates in inches, leading zeros omitted, five integer and six decimal digits,
    // so coordinates are the integer millionths the coder writes: 1.5 inches is 1500000.
    out += "%FSLAX56Y56*%\n";
    out += "%MOIN*%\n";
    out += "%LPD*%\n";
    std::optional<ApertureFunction> tagged;
    for (size_t i = 0; i < apertures.size(); ++i) {
        // An aperture function attribute stays in force for later definitions, so it is written
        // only when the function changes; the TD below clears it before the figures.
        if (tagged != apertures[i].second) {
            out += std::string("%TA.AperFunction,") + functionName(apertures[i].second) + "*%\n";
            tagged = apertures[i].second;
        }
        out += "%ADD" + std::to_string(10 + i) + "C," + decimal(double(apertures[i].first) / 1e6) + "*%\n";
    }
    out += "%TD*%\n";
    // Multi-quadrant arc mode, which a full circle needs.
    out += "G75*\n";
    ModalCoder coder(out);
    for (size_t i = 0; i < figures_.size(); ++i) {
        const Figure& f = figures_[i];
        coder.select(figureCodes[i]);
        switch (f.kind) {
        case Kind::draw: {
            long long x1 = micro(f.a.x), y1 = micro(f.a.y), x2 = micro(f.b.x), y2 = micro(f.b.y);
            // A round aperture draws the same band either way: start from the end the pen is at.
            if (coder.at(x2, y2) && !coder.at(x1, y1)) std::swap(x1, x2), std::swap(y1, y2);
            coder.mode("G01");
            coder.moveTo(x1, y1);
            coder.drawTo(x2, y2);
            break;
        }
        case Kind::flash: coder.flashAt(micro(f.a.x), micro(f.a.y)); break;
        case Kind::circle: {
            // A full circle: from the rightmost point back to it, counter-clockwise about the centre.
            const long long r = micro(f.b.x);
            // A circle of radius 0.5 at (1, 1) moves to (1500000, 1000000) and draws with I-500000
            // J0 back to that point.
            coder.moveTo(micro(f.a.x) + r, micro(f.a.y));
            coder.fullCircle(-r, 0);
            break;
        }
        }
    }
    out += "M02*\n";
    return out;
}

std::string excellonDrill(const std::vector<DrillHole>& holes, const std::string& comment, const std::string& fileFunction)
{
    // Tools in the order their diameters first appear.
    std::map<long long, int> tools;
    std::vector<long long> sizes;
    for (const DrillHole& hole : holes)
        if (tools.try_emplace(micro(hole.diameter), static_cast<int>(sizes.size()) + 1).second) sizes.push_back(micro(hole.diameter));
    // True when the function starts with "Plated"; "NonPlated" does not.
    const bool plated = fileFunction.rfind("Plated", 0) == 0;
    std::string out = "M48\n";
    out += "; " + comment + ", drilled as plotted by Plotwell\n";
    out += "; #@! TF.GenerationSoftware,Carvix,Plotwell,1.0\n";
    out += "; #@! TF.FileFunction," + fileFunction + "\n";
    out += std::string("; #@! TF.FilePolarity,Positive\n");
    out += "FMAT,2\n";
    out += "INCH,TZ\n";
    out += std::string("; #@! TA.AperFunction,") + (plated ? "Plated,PTH" : "NonPlated,NPTH") + ",ComponentDrill\n";
    for (size_t i = 0; i < sizes.size(); ++i) out += "T" + std::to_string(i + 1) + "C" + decimal(double(sizes[i]) / 1e6) + "\n";
    out += "%\n";
    out += "G90\n";
    out += "G05\n";
    for (size_t i = 0; i < sizes.size(); ++i) {
        out += "T" + std::to_string(i + 1) + "\n";
        // Each tool rescans every hole, so holes of one diameter keep their given order under that
        // tool.
        for (const DrillHole& hole : holes)
            if (micro(hole.diameter) == sizes[i]) out += "X" + decimal(hole.centre.x) + "Y" + decimal(hole.centre.y) + "\n";
    }
    out += "T0\n";
    out += "M30\n";
    return out;
}

} // namespace plot
