#include "plot/GerberOutput.h"

#include <cmath>
#include <cstdio>

namespace {

// Inches in millionths, the unit of every coordinate and size written.
long long micro(double inches) { return std::llround(inches * 1e6); }

std::string decimal(double inches)
{
    char text[40];
    const long long m = micro(inches);
    std::snprintf(text, sizeof text, "%s%lld.%06lld", m < 0 ? "-" : "", std::llabs(m) / 1000000, std::llabs(m) % 1000000);
    return text;
}

std::string coordinates(InchPoint p)
{
    return "X" + std::to_string(micro(p.x)) + "Y" + std::to_string(micro(p.y));
}

} // namespace

int GerberLayer::aperture(double diameter)
{
    const long long key = micro(diameter);
    auto [it, added] = m_apertures.try_emplace(key, 10 + static_cast<int>(m_apertureSizes.size()));
    if (added) m_apertureSizes.push_back(double(key) / 1e6);
    return it->second;
}

void GerberLayer::stroke(InchPoint from, InchPoint to, double width)
{
    m_figures.push_back({Kind::draw, aperture(width > 0 ? width : thinApertureInches), from, to});
}

void GerberLayer::disc(InchPoint centre, double diameter, bool hole)
{
    if (hole) {
        m_holes.emplace_back(diameter, centre);
        return;
    }
    m_figures.push_back({Kind::flash, aperture(diameter), centre, {}});
}

void GerberLayer::circle(InchPoint centre, double radius)
{
    m_figures.push_back({Kind::circle, aperture(thinApertureInches), centre, {radius, 0}});
}

std::string GerberLayer::text(int layer, const std::string& boardName) const
{
    std::string out;
    out += "G04 Layer " + std::to_string(layer) + " of board " + boardName + ", plotted by Plotwell*\n";
    out += "%TF.GenerationSoftware,Carvix,Plotwell,1.0*%\n";
    out += "%TF.FileFunction,Other,Layer " + std::to_string(layer) + "*%\n";
    out += "%TF.FilePolarity,Positive*%\n";
    out += "%TF.SameCoordinates*%\n";
    out += "%FSLAX56Y56*%\n";
    out += "%MOIN*%\n";
    out += "%LPD*%\n";
    out += "%TA.AperFunction,Other,Figure*%\n";
    for (size_t i = 0; i < m_apertureSizes.size(); ++i)
        out += "%ADD" + std::to_string(10 + i) + "C," + decimal(m_apertureSizes[i]) + "*%\n";
    out += "%TD*%\n";
    out += "G75*\n";
    int current = -1;
    for (const Figure& f : m_figures) {
        if (f.aperture != current) {
            out += "D" + std::to_string(f.aperture) + "*\n";
            current = f.aperture;
        }
        switch (f.kind) {
        case Kind::draw:
            out += "G01*\n" + coordinates(f.a) + "D02*\n" + coordinates(f.b) + "D01*\n";
            break;
        case Kind::flash: out += coordinates(f.a) + "D03*\n"; break;
        case Kind::circle: {
            // A full circle: from the rightmost point back to it, counter-clockwise about the centre.
            const InchPoint start{f.a.x + f.b.x, f.a.y};
            out += coordinates(start) + "D02*\n";
            out += "G03*\n" + coordinates(start) + "I" + std::to_string(-micro(f.b.x)) + "J0D01*\n";
            break;
        }
        }
    }
    out += "M02*\n";
    return out;
}

std::string excellonDrill(const std::vector<std::pair<double, InchPoint>>& holes, const std::string& boardName)
{
    // Tools in the order their diameters first appear.
    std::map<long long, int> tools;
    std::vector<long long> sizes;
    for (const auto& [diameter, centre] : holes) {
        (void)centre;
        if (tools.try_emplace(micro(diameter), static_cast<int>(sizes.size()) + 1).second) sizes.push_back(micro(diameter));
    }
    std::string out = "M48\n";
    out += "; Holes of board " + boardName + ", drilled as plotted by Plotwell\n";
    out += "; #@! TF.GenerationSoftware,Carvix,Plotwell,1.0\n";
    out += "; #@! TF.FileFunction,Plated,1,8,PTH\n";
    out += "FMAT,2\n";
    out += "INCH,TZ\n";
    for (size_t i = 0; i < sizes.size(); ++i) out += "T" + std::to_string(i + 1) + "C" + decimal(double(sizes[i]) / 1e6) + "\n";
    out += "%\n";
    out += "G90\n";
    out += "G05\n";
    for (size_t i = 0; i < sizes.size(); ++i) {
        out += "T" + std::to_string(i + 1) + "\n";
        for (const auto& [diameter, centre] : holes)
            if (micro(diameter) == sizes[i]) out += "X" + decimal(centre.x) + "Y" + decimal(centre.y) + "\n";
    }
    out += "T0\n";
    out += "M30\n";
    return out;
}
