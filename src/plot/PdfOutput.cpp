#include "plot/PdfOutput.h"

#include "plot/HuffmanDeflate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plot {

namespace {

constexpr double marginPoints = 18.0;  // a quarter of an inch, as on the printed page
// The page area is widened by one dot of the 300-dpi printed page on every side: the printed
// page puts a point up to a dot outside its edges (dots are counted by truncation toward the
// origin) on its edge dots, so a figure on the board's edges shows there, and must here too.
constexpr double edgePoints = 72.0 / 300.0;
// The distance of a cubic Bézier's control points from the ends of a quarter circle of radius 1.
constexpr double kappa = 0.55228474983079339840;

// A number of points with up to three decimals (a thousandth of a point is far below any dot).
void appendNumber(std::string& out, double value)
{
    const double scaled = value * 1000.0;
    long long v = static_cast<long long>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
    if (v < 0) {
        out += '-';
        v = -v;
    }
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, v / 1000).ptr;
    if (const int fraction = int(v % 1000); fraction != 0) {
        *end++ = '.';
        *end++ = char('0' + fraction / 100);
        if (fraction % 100 != 0) {
            *end++ = char('0' + fraction / 10 % 10);
            if (fraction % 10 != 0) *end++ = char('0' + fraction % 10);
        }
    }
    out.append(digits, end);
}

void appendNumbers(std::string& out, std::initializer_list<double> values)
{
    for (double value : values) {
        appendNumber(out, value);
        out += ' ';
    }
}

// A closed circle of four Bézier quarters, from its rightmost point counter-clockwise, filled or
// stroked by the operator that follows.
void appendCircle(std::string& out, double cx, double cy, double r)
{
    const double k = r * kappa;
    appendNumbers(out, {cx + r, cy}), out += "m\n";
    appendNumbers(out, {cx + r, cy + k, cx + k, cy + r, cx, cy + r}), out += "c\n";
    appendNumbers(out, {cx - k, cy + r, cx - r, cy + k, cx - r, cy}), out += "c\n";
    appendNumbers(out, {cx - r, cy - k, cx - k, cy - r, cx, cy - r}), out += "c\n";
    appendNumbers(out, {cx + k, cy - r, cx + r, cy - k, cx + r, cy}), out += "c\nh\n";
}

} // namespace

struct PdfPage::Content {
    std::string pdf;             // the file so far: its head, then the compressed drawing
    std::string content;         // drawing operators not yet compressed
    std::optional<HuffmanDeflate> zip;  // compresses onto the end of `pdf`
    size_t streamStart = 0;      // where the compressed drawing begins in `pdf`
    std::vector<size_t> places;  // where each object begins in `pdf`
    double sheetWidth = 0;       // points
    double sheetHeight = 0;
    double originY = 0;          // the page area's bottom edge, in points up from the sheet's bottom
    double lineWidth = -1;       // the line width in force, -1 before the first
    bool strokesOpen = false;    // line segments gathered for one stroke
    double penX = 0, penY = 0;   // where the gathered path ends
    // Discs are drawn once per size, centred on the origin, as forms of their own (holes as white
    // ones) and placed where they go: a pin is then two short placements instead of eight curves.
    // Keyed by the radius in thousandths of a point; the value is the form's number.
    std::unordered_map<long long, int> discForms[2];
    std::vector<std::string> forms;  // each form's drawing, by number
    std::vector<double> formRadii;   // and its disc's radius

    void beginObject()
    {
        places.push_back(pdf.size());
        pdf += std::to_string(places.size());
        pdf += " 0 obj\n";
    }
    void object(std::initializer_list<std::string_view> body)
    {
        beginObject();
        for (std::string_view part : body) pdf += part;
        pdf += "\nendobj\n";
    }

    // Compresses the operators gathered so far onto the end of the file, as a block of their own.
    void compress()
    {
        zip->block(content.data(), content.size());
        content.clear();
    }

    // Board inches to sheet points (PDF's y runs up).
    double px(double x) const { return marginPoints + x * 72.0; }
    double py(double y) const { return originY + y * 72.0; }

    void number(double value)
    {
        appendNumber(content, value);
        content += ' ';
    }
    void op(const char* text)
    {
        content += text;
        content += '\n';
        if (content.size() >= chunkBytes) compress();
    }
    static constexpr size_t chunkBytes = 1 << 16;

    // Segments of one width that follow each other (the strokes of a text) are stroked as one
    // path: the same black figure in far fewer operators.
    void flush()
    {
        if (!strokesOpen) return;
        op("S");
        strokesOpen = false;
    }
    void useWidth(double points)
    {
        if (points == lineWidth) return;
        number(points);
        op("w");
        lineWidth = points;
    }
    // The form of a disc of radius `r` points, black or white, made at its first use.
    int discForm(double r, bool hole)
    {
        const auto [place, added] = discForms[hole].try_emplace(std::llround(r * 1000.0), int(forms.size()));
        if (added) {
            std::string drawing = hole ? "1 g\n" : "";
            appendCircle(drawing, 0, 0, r);
            drawing += "f\n";
            forms.push_back(std::move(drawing));
            formRadii.push_back(r);
        }
        return place->second;
    }
};

PdfPage::PdfPage(printer::Paper paper) : content_(std::make_unique<Content>())
{
    // The sheet and the page area of the PostScript printer's page on the same paper.
    const bool a4 = paper == printer::Paper::a4;
    const double areaWidth = (a4 ? 11.0 : 10.5) * 72.0, areaHeight = (a4 ? 7.8 : 8.0) * 72.0;
    Content& c = *content_;
    c.sheetWidth = a4 ? 842 : 792;
    c.sheetHeight = a4 ? 595 : 612;
    c.originY = c.sheetHeight - marginPoints - areaHeight;
    c.content.reserve(Content::chunkBytes + 4096);
    // The head of the file up to the page's drawing, whose length (object 5) follows it.
    c.pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::string size;
    appendNumber(size, c.sheetWidth);
    size += ' ';
    appendNumber(size, c.sheetHeight);
    c.object({"<< /Type /Catalog /Pages 2 0 R >>"});
    c.object({"<< /Type /Pages /Kids [3 0 R] /Count 1 >>"});
    c.object({"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ", size, "] /Resources 7 0 R /Contents 4 0 R >>"});
    c.beginObject();
    c.pdf += "<< /Length 5 0 R /Filter /FlateDecode >>\nstream\n";
    c.streamStart = c.pdf.size();
    c.zip.emplace(c.pdf);
    // Round ends and joins, black; nothing outside the page area and its edge dots.
    c.op("1 J 1 j 0 g 0 G");
    c.number(marginPoints - edgePoints), c.number(c.originY - edgePoints);
    c.number(areaWidth + 2 * edgePoints), c.number(areaHeight + 2 * edgePoints);
    c.op("re W n");
}

PdfPage::~PdfPage() = default;

void PdfPage::stroke(InchPoint from, InchPoint to, double width)
{
    Content& c = *content_;
    const double points = width > 0 ? std::max(width * 72.0, thinLinePoints) : thinLinePoints;
    if (points != c.lineWidth) c.flush();
    c.useWidth(points);
    const double x1 = c.px(from.x), y1 = c.py(from.y), x2 = c.px(to.x), y2 = c.py(to.y);
    if (!c.strokesOpen || x1 != c.penX || y1 != c.penY) c.number(x1), c.number(y1), c.op("m");
    c.number(x2), c.number(y2), c.op("l");
    c.strokesOpen = true;
    c.penX = x2;
    c.penY = y2;
}

void PdfPage::disc(InchPoint centre, double diameter, bool hole)
{
    Content& c = *content_;
    c.flush();
    const int form = c.discForm(diameter * 36.0, hole);
    c.content += "q 1 0 0 1 ";
    c.number(c.px(centre.x)), c.number(c.py(centre.y));
    c.content += "cm /D";
    c.content += std::to_string(form);
    c.op(" Do Q");
}

void PdfPage::circle(InchPoint centre, double radius)
{
    Content& c = *content_;
    c.flush();
    c.useWidth(thinLinePoints);
    appendCircle(c.content, c.px(centre.x), c.py(centre.y), radius * 72.0);
    c.op("S");
}

std::string PdfPage::finish()
{
    Content& c = *content_;
    c.flush();
    c.zip->finish(c.content.data(), c.content.size());
    c.content.clear();
    // The drawing's length, the document's information and the cross-reference table.
    const std::string length = std::to_string(c.pdf.size() - c.streamStart);
    c.pdf += "\nendstream\nendobj\n";
    c.object({length});
    c.object({"<< /Creator (Plotwell) /Producer (Plotwell) >>"});
    // The page's resources: the disc forms, numbered from object 8 on.
    std::string resources = "<< /XObject << ";
    for (size_t i = 0; i < c.forms.size(); ++i)
        resources += "/D" + std::to_string(i) + ' ' + std::to_string(8 + i) + " 0 R ";
    c.object({resources, ">> >>"});
    for (size_t i = 0; i < c.forms.size(); ++i) {
        // The bounding box clips the form: a point wider than the disc on every side.
        std::string box;
        const double edge = c.formRadii[i] + 1;
        appendNumbers(box, {-edge, -edge, edge});
        appendNumber(box, edge);
        c.object({"<< /Type /XObject /Subtype /Form /BBox [", box, "] /Length ", std::to_string(c.forms[i].size()),
                  " >>\nstream\n", c.forms[i], "endstream"});
    }
    const size_t table = c.pdf.size();
    const std::string count = std::to_string(c.places.size() + 1);
    c.pdf += "xref\n0 ";
    c.pdf += count;
    c.pdf += "\n0000000000 65535 f \n";
    for (size_t place : c.places) {
        char entry[24];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", place);
        c.pdf += entry;
    }
    c.pdf += "trailer\n<< /Size ";
    c.pdf += count;
    c.pdf += " /Root 1 0 R /Info 6 0 R >>\nstartxref\n";
    c.pdf += std::to_string(table);
    c.pdf += "\n%%EOF\n";
    return std::move(c.pdf);
}

} // namespace plot
