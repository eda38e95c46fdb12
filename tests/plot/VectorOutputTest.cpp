// Gerber, Excellon and PDF output of the real plotwell program, read back by independent
// programs: gerbv renders the Gerber and drill files, pdftoppm and Ghostscript the PDF page, and
// Ghostscript the PostScript page of the same board. The pictures must light the same dots as
// the PostScript page, to within one dot at the figures' edges. The board is made with the board
// model and saved through its writer, as the editor saves a board.
#include "PngReader.h"
#include "ChildProgram.h"

#include "board/ComplexItem.h"
#include "board/ConicItem.h"
#include "board/ItemList.h"
#include "board/Layers.h"
#include "board/PinItem.h"
#include "board/TextItem.h"
#include "boardfile/TextStream.h"
#include "board/TraceItem.h"
#include "board/VectorItem.h"
#include "boardfile/BoardWriter.h"

#include <gtest/gtest.h>


#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <tuple>
#include <sstream>

using board::ComplexItem;
using board::ConicItem;
using board::ItemList;
using board::PinItem;
using board::PinSize;
using board::TextItem;
using boardfile::TextStream;
using board::TraceItem;
using board::VectorItem;
using board::currentLayer;
using boardfile::writeBoard;

namespace fs = std::filesystem;

namespace {

using test::ProgramRun;
using test::runProgram;

const std::string plotwell = CARVIX_BINARY_DIR "/src/plot/plotwell";
constexpr int dpi = 300;
// The PostScript page on letter paper: 10.5 x 8 inches at 300 dpi.
constexpr int pageWidth = 3150, pageHeight = 2400;

// A picture of one bit per dot, row 0 at the top.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> ink;
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && ink[size_t(y) * width + x]; }
    long count() const { return std::count(ink.begin(), ink.end(), 1); }
};

std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

int shell(const std::string& command) { return std::system(command.c_str()); }

Picture readPbm(const fs::path& path)
{
    const std::string pbm = slurp(path);
    std::smatch header;
    if (!std::regex_search(pbm, header, std::regex(R"(^P4\s+(?:#[^\n]*\n\s*)*(\d+)\s+(\d+)\s)"))) return {};
    Picture p{std::stoi(header[1]), std::stoi(header[2]), {}};
    p.ink.assign(size_t(p.width) * p.height, 0);
    const size_t rowBytes = size_t(p.width + 7) / 8;
    const auto* data = reinterpret_cast<const unsigned char*>(pbm.data() + header.length(0));
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.ink[size_t(y) * p.width + x] = (data[y * rowBytes + x / 8] >> (7 - x % 8)) & 1;
    return p;
}

Picture readPng(const fs::path& path)
{
    const test::Picture grey = test::readPicture(path.string(), test::PixelForm::grey);
    if (!grey.error.empty()) return {};
    Picture p{int(grey.width), int(grey.height), {}};
    for (uint8_t g : grey.pixels) p.ink.push_back(g < 128 ? 1 : 0);
    return p;
}

// The PostScript page: Ghostscript renders the portrait sheet, on which the landscape page's x
// runs up the sheet and its y from left to right.
Picture landscapeOfSheet(const Picture& sheet)
{
    Picture p{sheet.height, sheet.width, std::vector<uint8_t>(sheet.ink.size(), 0)};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) p.ink[size_t(y) * p.width + x] = sheet.at(y, sheet.height - 1 - x);
    return p;
}

// A picture rendered at 600 dpi as the printed page's dots at 300 dpi. A point of the board falls
// on the printed page in the dot whose corner it is (dots are counted by truncation), so the
// figures there lie half a dot right of and above their exact places; each dot of the page is
// therefore the two by two block of pixels around its top-right corner... of its exact place:
// pixels 2x - 1 and 2x across, 2y + 1 and 2y + 2 down. A dot is ink when two of them are.
Picture pageDots(const Picture& fine)
{
    Picture p{fine.width / 2, fine.height / 2, {}};
    p.ink.assign(size_t(p.width) * p.height, 0);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            p.ink[size_t(y) * p.width + x] =
                fine.at(2 * x - 1, 2 * y + 1) + fine.at(2 * x, 2 * y + 1) + fine.at(2 * x - 1, 2 * y + 2) + fine.at(2 * x, 2 * y + 2) >= 2;
    return p;
}

// The dots within one dot of an ink dot.
Picture grown(const Picture& p)
{
    Picture g{p.width, p.height, std::vector<uint8_t>(p.ink.size(), 0)};
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.ink[size_t(y) * p.width + x])
                for (int j = std::max(0, y - 1); j <= std::min(p.height - 1, y + 1); ++j)
                    for (int i = std::max(0, x - 1); i <= std::min(p.width - 1, x + 1); ++i) g.ink[size_t(j) * p.width + i] = 1;
    return g;
}

// `b` shifted by (dx, dy) against `a`: the dots of each that have no dot of the other within one
// dot (`grownA` and `grownB` are the two pictures grown by a dot).
struct Comparison {
    long strayA = 0, strayB = 0, inkA = 0, inkB = 0;
    std::string where;  // the first stray dots, in the coordinates of `a`
};
Comparison compare(const Picture& a, const Picture& grownA, const Picture& b, const Picture& grownB, int dx, int dy)
{
    Comparison c;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.ink[size_t(y) * a.width + x] && (++c.inkA, !grownB.at(x + dx, y + dy)) && ++c.strayA <= 8)
                c.where += " a(" + std::to_string(x) + "," + std::to_string(y) + ")";
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.ink[size_t(y) * b.width + x] && (++c.inkB, !grownA.at(x - dx, y - dy)) && ++c.strayB <= 8)
                c.where += " b(" + std::to_string(x - dx) + "," + std::to_string(y - dy) + ")";
    return c;
}

// The top-left corner of the ink.
std::pair<int, int> inkCorner(const Picture& p)
{
    int minX = p.width, minY = p.height;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.at(x, y)) minX = std::min(minX, x), minY = std::min(minY, y);
    return {minX, minY};
}

// Compares `picture` with the PostScript page `page` placed where their ink best agrees (the
// sheet's margin is the printer's matter, not the figures').
void expectSamePicture(const Picture& page, const Picture& picture, const char* what)
{
    ASSERT_GT(page.count(), 1000) << what;
    ASSERT_GT(picture.count(), 1000) << what;
    const auto [px, py] = inkCorner(page);
    const auto [qx, qy] = inkCorner(picture);
    const Picture grownPage = grown(page), grownPicture = grown(picture);
    Comparison best;
    long bestStray = -1;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const Comparison c = compare(page, grownPage, picture, grownPicture, qx - px + dx, qy - py + dy);
            if (bestStray < 0 || c.strayA + c.strayB < bestStray) best = c, bestStray = c.strayA + c.strayB;
        }
    EXPECT_EQ(best.strayA, 0) << what << ": dots of the printed page missing from the picture, of " << best.inkA;
    EXPECT_EQ(best.strayB, 0) << what << ": dots of the picture not on the printed page, of " << best.inkB;
    if (best.strayA + best.strayB) ADD_FAILURE() << what << ": first stray dots, in page dots:" << best.where;
    EXPECT_NEAR(double(best.inkB), double(best.inkA), 0.1 * best.inkA) << what;
}

// A board with every kind of item on several layers, texts at all four angles, and complexes
// (one inside another) whose members lie on layers of their own. No hole is covered by a figure
// plotted after it, so that the copper less the drilled holes is what the page shows.
std::string testBoard()
{
    const int16_t savedLayer = currentLayer;
    ItemList board;
    auto onLayer = [&](int16_t layer, auto item) {
        item->setLayer(layer);
        board.add(std::move(item));
    };
    onLayer(0, std::make_unique<VectorItem>(100, 100, 2000, 1400));
    onLayer(1, std::make_unique<VectorItem>(2200, 300, 2200, 1800));
    auto trace = std::make_unique<TraceItem>(300, 1800, 1900, 2100);
    trace->setWidth(40);
    onLayer(1, std::move(trace));
    auto wide = std::make_unique<TraceItem>(2500, 200, 3400, 200);
    wide->setWidth(100);
    onLayer(2, std::move(wide));
    onLayer(0, std::make_unique<ConicItem>(3000, 1200, 300));
    for (int16_t angle = 0; angle < 4; ++angle) {
        auto text = std::make_unique<TextItem>(static_cast<int16_t>(600 + 500 * angle), 2600, nullptr, 60);
        text->setText(angle % 2 ? "R12" : "U7", 60, angle);
        onLayer(3, std::move(text));
    }
    auto complex = std::make_unique<ComplexItem>(3600, 1600);
    complex->setName("DIP");
    complex->setLayer(5);
    for (int16_t i = 0; i < 3; ++i) {
        auto pin = std::make_unique<PinItem>(static_cast<int16_t>(3700 + 150 * i), 1700, PinSize{70, 70, 30});
        pin->setLayer(2);
        complex->addMember(std::move(pin));
    }
    auto outline = std::make_unique<VectorItem>(3600, 1600, 4100, 1600);
    outline->setLayer(4);
    complex->addMember(std::move(outline));
    auto inner = std::make_unique<ComplexItem>(3600, 2000);
    inner->setLayer(5);
    auto innerTrace = std::make_unique<TraceItem>(3600, 2000, 4200, 2300);
    innerTrace->setWidth(25);
    innerTrace->setLayer(6);
    inner->addMember(std::move(innerTrace));
    complex->addMember(std::move(inner));
    board.add(std::move(complex));
    // Pins added last are plotted first: every later figure would cover their holes, so none
    // crosses them.
    onLayer(0, std::make_unique<PinItem>(500, 600, PinSize{120, 120, 50}));
    onLayer(7, std::make_unique<PinItem>(1200, 500, PinSize{90, 90, 40}));
    currentLayer = savedLayer;
    TextStream out;
    writeBoard(board, out);
    return out.take();
}

// A board of every kind of item on the four layers a simple board has, as "-F1:top,2:bottom,
// 0:silktop,7:outline" names them: pins with holes and without (surface pads), one place drilled
// by pins on both copper layers, a pin on the legend alone and one on a layer without a role
// (unplated holes), and a complex whose members lie on three of the layers. As in testBoard, no
// figure plotted after a pin crosses its hole.
std::string fabricationBoard()
{
    const int16_t savedLayer = currentLayer;
    ItemList board;
    auto onLayer = [&](int16_t layer, auto item) {
        item->setLayer(layer);
        board.add(std::move(item));
    };
    auto trace = [](int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t width) {
        auto t = std::make_unique<TraceItem>(x1, y1, x2, y2);
        t->setWidth(width);
        return t;
    };
    const int16_t corners[][4] = {{0, 0, 4000, 0}, {4000, 0, 4000, 3000}, {4000, 3000, 0, 3000}, {0, 3000, 0, 0}};
    for (const auto& c : corners) onLayer(7, std::make_unique<VectorItem>(c[0], c[1], c[2], c[3]));
    onLayer(0, std::make_unique<VectorItem>(2000, 2200, 2900, 2200));
    onLayer(0, std::make_unique<ConicItem>(3300, 1200, 150));
    auto legend = std::make_unique<TextItem>(int16_t(2200), int16_t(2400), nullptr, 60);
    legend->setText("R12", 60, 0);
    onLayer(0, std::move(legend));
    onLayer(1, trace(300, 500, 1400, 500, 30));
    onLayer(1, std::make_unique<VectorItem>(300, 2000, 900, 2400));
    onLayer(1, std::make_unique<ConicItem>(3000, 2400, 200));
    auto copperText = std::make_unique<TextItem>(int16_t(500), int16_t(1500), nullptr, 60);
    copperText->setText("U1", 60, 1);
    onLayer(1, std::move(copperText));
    onLayer(2, trace(1200, 2700, 3500, 2700, 40));
    onLayer(2, trace(300, 300, 300, 1200, 25));

    auto complex = std::make_unique<ComplexItem>(2500, 1500);
    complex->setName("DIP");
    complex->setLayer(1);
    for (int16_t i = 0; i < 2; ++i) {
        auto pin = std::make_unique<PinItem>(static_cast<int16_t>(2500 + 100 * i), 1500, PinSize{70, 70, 30});
        pin->setLayer(1);
        complex->addMember(std::move(pin));
    }
    auto body = std::make_unique<VectorItem>(2450, 1400, 2650, 1400);
    body->setLayer(0);
    complex->addMember(std::move(body));
    auto underneath = std::make_unique<TraceItem>(2450, 1700, 2800, 1700);
    underneath->setWidth(20);
    underneath->setLayer(2);
    complex->addMember(std::move(underneath));
    board.add(std::move(complex));

    onLayer(1, std::make_unique<PinItem>(1600, 500, PinSize{70, 70, 35}));
    onLayer(1, std::make_unique<PinItem>(1600, 800, PinSize{70, 70, 35}));
    onLayer(1, std::make_unique<PinItem>(2500, 1000, PinSize{60, 60, 0}));
    onLayer(1, std::make_unique<PinItem>(2700, 1000, PinSize{60, 60, 0}));
    onLayer(1, std::make_unique<PinItem>(1000, 1000, PinSize{80, 80, 40}));
    onLayer(2, std::make_unique<PinItem>(1000, 1000, PinSize{80, 80, 40}));  // the same hole from below
    onLayer(2, std::make_unique<PinItem>(2000, 1800, PinSize{90, 90, 45}));
    onLayer(2, std::make_unique<PinItem>(3200, 800, PinSize{60, 60, 0}));
    onLayer(0, std::make_unique<PinItem>(3500, 2300, PinSize{50, 50, 25}));
    onLayer(5, std::make_unique<PinItem>(3700, 300, PinSize{60, 60, 30}));
    currentLayer = savedLayer;
    TextStream out;
    writeBoard(board, out);
    return out.take();
}

// What a Gerber file says and draws, read without the writer's help: its file attributes, its
// apertures with their functions, and its flashes and draws with the modal coordinates resolved.
struct GerberRead {
    std::string fileFunction, polarity;
    struct Aperture {
        long long diameter;  // millionths of an inch
        std::string function;
    };
    std::map<int, Aperture> apertures;
    struct Flash {
        long long x, y, diameter;
        std::string function;
        auto key() const { return std::tie(x, y, diameter, function); }
        bool operator<(const Flash& o) const { return key() < o.key(); }
        bool operator==(const Flash& o) const { return key() == o.key(); }
    };
    std::vector<Flash> flashes;
    int draws = 0;
    std::string faults;  // lines a reader could misread
};

GerberRead readGerber(const std::string& text)
{
    GerberRead g;
    std::string function;
    int aperture = -1;
    long long x = 0, y = 0;
    std::istringstream in(text);
    const std::regex operation(R"(^(?:X(-?\d+))?(?:Y(-?\d+))?(?:I(-?\d+))?(?:J(-?\d+))?D0([123])\*$)");
    for (std::string line; std::getline(in, line);) {
        // A word ends at its only "*"; an extended code is a word inside "%...%".
        const bool extended = line.starts_with("%");
        const std::string body = extended ? line.substr(1, line.size() >= 2 ? line.size() - 2 : 0) : line;
        if ((extended && !line.ends_with("*%")) || std::count(body.begin(), body.end(), '*') != 1 || !body.ends_with("*") ||
            body.find('%') != std::string::npos)
            g.faults += line + "\n";
        std::smatch m;
        if (line.starts_with("%TF.FileFunction,")) g.fileFunction = line.substr(17, line.size() - 19);
        else if (line.starts_with("%TF.FilePolarity,")) g.polarity = line.substr(17, line.size() - 19);
        else if (line.starts_with("%TA.AperFunction,")) function = line.substr(17, line.size() - 19);
        else if (line == "%TD*%") function.clear();
        else if (std::regex_match(line, m, std::regex(R"(%ADD(\d+)C,(\d+)\.(\d{6})\*%)")))
            g.apertures[std::stoi(m[1])] = {std::stoll(m[2]) * 1000000 + std::stoll(m[3]), function};
        else if (std::regex_match(line, m, std::regex(R"(D(\d\d+)\*)"))) aperture = std::stoi(m[1]);
        else if (std::regex_match(line, m, operation)) {
            if (m[1].matched) x = std::stoll(m[1]);
            if (m[2].matched) y = std::stoll(m[2]);
            if (m[5] == "3") g.flashes.push_back({x, y, g.apertures[aperture].diameter, g.apertures[aperture].function});
            if (m[5] == "1") ++g.draws;
        }
    }
    return g;
}

// The holes of an Excellon file: centre and diameter in millionths of an inch.
std::vector<std::tuple<long long, long long, long long>> readDrill(const std::string& text)
{
    std::map<int, long long> tools;
    std::vector<std::tuple<long long, long long, long long>> holes;
    long long tool = 0;
    std::istringstream in(text);
    auto micro = [](const std::string& s) { return std::llround(std::stod(s) * 1e6); };
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_match(line, m, std::regex(R"(T(\d+)C([\d.]+))"))) tools[std::stoi(m[1])] = micro(m[2]);
        else if (std::regex_match(line, m, std::regex(R"(T(\d+))"))) tool = tools[std::stoi(m[1])];
        else if (std::regex_match(line, m, std::regex(R"(X(-?[\d.]+)Y(-?[\d.]+))"))) holes.emplace_back(micro(m[1]), micro(m[2]), tool);
    }
    return holes;
}

class VectorOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "plotwell-vector-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    ProgramRun plot(std::vector<std::string> args)
    {
        return runProgram({.program = plotwell, .args = args, .environment = {"PLOTWELL_PAPER=letter"}, .directory = dir_.string()},
                          120);
    }
    std::string inDir(const std::string& command) { return "cd '" + dir_.string() + "' && " + command; }

    // The printed page of the board at 300 dpi, from the PostScript driver through Ghostscript.
    Picture postScriptPage(const std::vector<std::string>& options)
    {
        std::vector<std::string> args{"-Ops", "-Pfile"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back("board.pcb");
        const ProgramRun r = plot(args);
        EXPECT_EQ(r.status, 0) << r.out;
        fs::rename(dir_ / "plotfile", dir_ / "page.ps");
        EXPECT_EQ(shell(inDir("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pbmraw -r300 -sPAPERSIZE=letter -dFIXEDMEDIA "
                              "-sOutputFile=page.pbm page.ps")), 0);
        return landscapeOfSheet(readPbm(dir_ / "page.pbm"));
    }

    // gerbv's picture of Gerber or drill files in a window the size of the printed page, the
    // board's origin at its bottom-left corner, at the printed page's resolution (see pageDots).
    Picture gerbvPicture(const std::vector<std::string>& files, const std::string& output)
    {
        std::string command = "gerbv -x png -B 0 -D 600 -O 0x0 -W 10.5x8 -b '#FFFFFF' -o " + output;
        for (const std::string& file : files) command += " -f '#000000FF' " + file;
        EXPECT_EQ(shell(inDir(command + " 2>/dev/null")), 0) << command;
        return pageDots(readPng(dir_ / output));
    }

    fs::path dir_;
};

TEST_F(VectorOutput, GerberAndDrillFilesShowThePrintedPage)
{
    std::ofstream(dir_ / "board.pcb", std::ios::binary) << testBoard();
    const Picture page = postScriptPage({});

    const ProgramRun r = plot({"-Ogerber", "-Mhi", "board.pcb"});
    ASSERT_EQ(r.status, 0) << r.out;
    // Layer 5 holds only the complex itself, which has no figure of its own: no file for it.
    std::string written;
    std::vector<std::string> layers;
    for (int layer = 7; layer >= 0; --layer) {
        if (layer == 5) continue;
        layers.push_back("board-L" + std::to_string(layer) + ".gbr");
        written += "    " + layers.back() + "\n\r";
    }
    EXPECT_NE(r.out.find("    Processing Layer 5.\n\r    Layer 5 holds no figure: no file written.\n\r"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.substr(r.out.find("Done drawing.")),
              "Done drawing.\n\rWriting...\n\r" + written + "    board.drl\n\rDone.\n\r");
    EXPECT_FALSE(fs::exists(dir_ / "board-L5.gbr"));
    EXPECT_NE(slurp(dir_ / "board-L0.gbr").find("%FSLAX56Y56*%\n%MOIN*%"), std::string::npos);

    const Picture copper = gerbvPicture(layers, "copper.png");
    const Picture drill = gerbvPicture({"board.drl"}, "drill.png");
    ASSERT_EQ(copper.width, pageWidth);
    ASSERT_EQ(copper.height, pageHeight);
    ASSERT_EQ(drill.width, pageWidth);
    // Five holes, each of them inside its pad (a board unit is 0.3 dots).
    EXPECT_NEAR(double(drill.count()), 3.14159 / 4 * (3 * 30 * 30 + 50 * 50 + 40 * 40) * 0.3 * 0.3, 80.0);
    Picture board = copper;
    for (size_t i = 0; i < board.ink.size(); ++i) {
        EXPECT_TRUE(!drill.ink[i] || copper.ink[i]) << "a hole off its pad at dot " << i;
        board.ink[i] = copper.ink[i] && !drill.ink[i];
    }
    expectSamePicture(page, board, "Gerber less the drilled holes");

    // One layer alone is the page of that layer alone; the complex's pins lie on layer 2. The
    // drill file stays the board's: its holes do not depend on the layers chosen.
    const std::string holes = slurp(dir_ / "board.drl");
    const Picture layer2 = postScriptPage({"-L2"});
    ASSERT_EQ(plot({"-Ogerber", "-L2", "board.pcb"}).status, 0);
    EXPECT_EQ(slurp(dir_ / "board.drl"), holes);
    const Picture copper2 = gerbvPicture({"board-L2.gbr"}, "layer2.png");
    Picture board2 = copper2;
    for (size_t i = 0; i < board2.ink.size(); ++i) board2.ink[i] = copper2.ink[i] && !drill.ink[i];
    expectSamePicture(layer2, board2, "layer 2");
}

TEST_F(VectorOutput, PdfPageShowsThePrintedPage)
{
    std::ofstream(dir_ / "board.pcb", std::ios::binary) << testBoard();
    const Picture page = postScriptPage({"-S2"});
    const ProgramRun r = plot({"-Opdf", "-Mlo", "-Pfile", "-S2", "board.pcb"});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.substr(r.out.find("Done drawing.")), "Done drawing.\n\rPrinting...\n\rDone.\n\r");
    EXPECT_FALSE(fs::exists(dir_ / "GRAFDRIV.GRF"));
    fs::rename(dir_ / "plotfile", dir_ / "page.pdf");
    // The file's structure, its objects, cross-references and compressed streams, as a checker
    // that reads every object sees them: no error and no warning.
    EXPECT_EQ(shell(inDir("qpdf --check page.pdf > check.txt 2>&1")), 0) << slurp(dir_ / "check.txt");
    ASSERT_EQ(shell(inDir("pdfinfo page.pdf > info.txt")), 0);
    EXPECT_NE(slurp(dir_ / "info.txt").find("Page size:       792 x 612 pts (letter)"), std::string::npos) << slurp(dir_ / "info.txt");
    ASSERT_EQ(shell(inDir("pdftoppm -r 600 -mono -aa no -aaVector no page.pdf pdfpage")), 0);
    const Picture pdf = pageDots(readPbm(dir_ / "pdfpage-1.pbm"));
    ASSERT_EQ(pdf.width, 3300);
    ASSERT_EQ(pdf.height, 2550);
    expectSamePicture(page, pdf, "PDF page");
    // The other reader draws the same page.
    ASSERT_EQ(shell(inDir("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pbmraw -r600 -sOutputFile=gspage.pbm page.pdf")), 0);
    const Picture gsPdf = pageDots(readPbm(dir_ / "gspage.pbm"));
    ASSERT_EQ(gsPdf.width, 3300);
    ASSERT_EQ(gsPdf.height, 2550);
    expectSamePicture(page, gsPdf, "PDF page by Ghostscript");
    // Both are pictures of the whole landscape sheet: the figures lie where the printed page puts them.
    const auto [x, y] = inkCorner(pdf);
    const auto [px, py] = inkCorner(page);
    EXPECT_NEAR(x, px, 1);
    EXPECT_NEAR(y, py, 1);
}

TEST_F(VectorOutput, PdfPageShowsFiguresOnTheBoardsOriginEdges)
{
    // Thin lines along both origin edges: the printed page draws them on its edge dots.
    std::ofstream(dir_ / "board.pcb", std::ios::binary)
        << "vector {\n LEVEL 0\nposition 0 0 1000 0\n}\nvector {\n LEVEL 0\nposition 0 0 0 800\n}\nQUIT\n";
    const Picture page = postScriptPage({});
    const ProgramRun r = plot({"-Opdf", "-Pfile", "board.pcb"});
    ASSERT_EQ(r.status, 0) << r.out;
    fs::rename(dir_ / "plotfile", dir_ / "edge.pdf");
    ASSERT_EQ(shell(inDir("pdftoppm -r 300 -mono -aa no -aaVector no edge.pdf poppler")), 0);
    ASSERT_EQ(shell(inDir("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pbmraw -r300 -sOutputFile=gs.pbm edge.pdf")), 0);
    // The page area's bottom-left corner is dot (75, 2475) of the landscape sheet; every dot along
    // both lines must have ink within a dot or two of the edge.
    const struct {
        const char* what;
        Picture picture;
    } pictures[] = {{"printed page", page}, {"pdftoppm", readPbm(dir_ / "poppler-1.pbm")}, {"Ghostscript", readPbm(dir_ / "gs.pbm")}};
    for (const auto& [what, picture] : pictures) {
        ASSERT_EQ(picture.width, 3300) << what;
        ASSERT_EQ(picture.height, 2550) << what;
        int bottomMissing = 0, leftMissing = 0;
        for (int x = 78; x <= 372; ++x) {
            bool ink = false;
            for (int y = 2472; y <= 2477; ++y) ink = ink || picture.at(x, y);
            bottomMissing += !ink;
        }
        for (int y = 2475 - 237; y <= 2472; ++y) {
            bool ink = false;
            for (int x = 72; x <= 78; ++x) ink = ink || picture.at(x, y);
            leftMissing += !ink;
        }
        EXPECT_EQ(bottomMissing, 0) << what << ": dots of the line along board y = 0 missing";
        EXPECT_EQ(leftMissing, 0) << what << ": dots of the line along board x = 0 missing";
    }
}

TEST_F(VectorOutput, GerberFilesAreNamedAfterTheBoardAndReplacedWhole)
{
    fs::create_directory(dir_ / "boards");
    std::ofstream(dir_ / "boards" / "amp.PCB", std::ios::binary) << "vector {\n LEVEL 3\nposition 0 0 1000 0\n}\nQUIT\n";
    std::ofstream(dir_ / "amp-L3.gbr") << "an older layer 3";
    std::ofstream(dir_ / "amp.drl") << "an older drill file with holes";
    ProgramRun r = plot({"-Ogerber", "-L13", "boards/amp.PCB"});
    ASSERT_EQ(r.status, 0) << r.out;
    // An empty chosen layer and a board without holes write no file, and say so.
    EXPECT_EQ(r.out.substr(r.out.find("Drawing...")), "Drawing...\n\r    Processing Layer 3.\n\r    Processing Layer 1.\n\r"
                                                      "    Layer 1 holds no figure: no file written.\n\r"
                                                      "    No holes: no drill file written.\n\r"
                                                      "Done drawing.\n\rWriting...\n\r    amp-L3.gbr\n\rDone.\n\r");
    const std::string layer3 = slurp(dir_ / "amp-L3.gbr");
    EXPECT_NE(layer3.find("X0Y0D02*\nX1000000D01*\n"), std::string::npos) << layer3;  // Y did not change
    EXPECT_EQ(layer3.substr(layer3.size() - 5), "M02*\n");
    EXPECT_FALSE(fs::exists(dir_ / "amp-L1.gbr"));
    EXPECT_EQ(slurp(dir_ / "amp.drl"), "an older drill file with holes");  // not replaced by an empty one
    fs::remove(dir_ / "amp.drl");
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename().string().find(".gbr."), std::string::npos) << entry.path();  // nothing half-written

    // A file that cannot be replaced ends the run; what was there stays.
    std::ofstream(dir_ / "boards" / "amp.PCB", std::ios::binary)
        << "vector {\n LEVEL 3\nposition 0 0 1000 0\n}\nvector {\n LEVEL 1\nposition 0 0 0 1000\n}\nQUIT\n";
    fs::create_directory(dir_ / "amp-L1.gbr");
    r = plot({"-Ogerber", "-L13", "boards/amp.PCB"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.substr(r.out.find("Writing...")), "Writing...\n\r    amp-L3.gbr\n\rUnable to write amp-L1.gbr: Is a directory.\n\r");
    EXPECT_TRUE(fs::is_directory(dir_ / "amp-L1.gbr"));

    // A board whose name the drill file would take is refused before anything is written.
    std::ofstream(dir_ / "amp.drl") << "vector {\nposition 0 0 10 0\n}\nQUIT\n";
    r = plot({"-Ogerber", "amp.drl"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.substr(r.out.find("\n\r") + 2), "Board file would be replaced: amp.drl.\n\r");
    EXPECT_EQ(slurp(dir_ / "amp.drl"), "vector {\nposition 0 0 10 0\n}\nQUIT\n");
}


// A whole fabrication set by layer roles: gerbv draws every file; copper and legend are the printed
// page of the same layers; the solder mask opens every pad once and nothing else; the holes of
// the board are drilled once each, plated ones on copper; the job file names exactly the files
// written, with the functions and polarities they declare.
TEST_F(VectorOutput, LayerRolesMakeACompleteFabricationSet)
{
    std::ofstream(dir_ / "board.pcb", std::ios::binary) << fabricationBoard();
    fs::create_directory(dir_ / "set");
    const ProgramRun r = runProgram({.program = plotwell,
                                     .args = {"-Ogerber", "-F1:top,2:bottom,0:silktop,7:outline,mask:6", "../board.pcb"},
                                     .directory = (dir_ / "set").string()},
                                    120);
    ASSERT_EQ(r.status, 0) << r.out;
    const std::vector<std::string> names{"board.gtl", "board.gbl", "board.gto", "board.gko", "board.gts", "board.gtp",
                                         "board.gbs", "board.gbp", "board.drl", "board-npth.drl", "board.gbrjob"};
    std::string written;
    for (const std::string& name : names) written += "    " + name + "\n\r";
    EXPECT_EQ(r.out.substr(r.out.find("Drawing...")),
              "Drawing...\n\r    Processing Layer 7.\n\r    Processing Layer 2.\n\r    Processing Layer 1.\n\r"
              "    Processing Layer 0.\n\rDone drawing.\n\rWriting...\n\r" + written + "Done.\n\r");
    std::set<std::string> onDisk;
    for (const auto& entry : fs::directory_iterator(dir_ / "set")) onDisk.insert(entry.path().filename().string());
    EXPECT_EQ(onDisk, std::set<std::string>(names.begin(), names.end()));

    // Every file declares what it is, and gerbv draws each of them.
    const std::map<std::string, std::pair<std::string, std::string>> declared{
        {"board.gtl", {"Copper,L1,Top", "Positive"}},   {"board.gbl", {"Copper,L2,Bot", "Positive"}},
        {"board.gto", {"Legend,Top", "Positive"}},      {"board.gko", {"Profile,NP", "Positive"}},
        {"board.gts", {"Soldermask,Top", "Negative"}},  {"board.gbs", {"Soldermask,Bot", "Negative"}},
        {"board.gtp", {"Paste,Top", "Positive"}},       {"board.gbp", {"Paste,Bot", "Positive"}},
        {"board.drl", {"Plated,1,2,PTH", "Positive"}},  {"board-npth.drl", {"NonPlated,1,2,NPTH", "Positive"}},
    };
    std::map<std::string, GerberRead> files;
    for (const auto& [name, attributes] : declared) {
        const std::string text = slurp(dir_ / "set" / name);
        if (name.ends_with(".drl")) {
            EXPECT_NE(text.find("; #@! TF.FileFunction," + attributes.first + "\n"), std::string::npos) << name;
        } else {
            files[name] = readGerber(text);
            EXPECT_EQ(files[name].fileFunction, attributes.first) << name;
            EXPECT_EQ(files[name].polarity, attributes.second) << name;
            EXPECT_EQ(files[name].faults, "") << name;
        }
        EXPECT_EQ(shell(inDir("gerbv -x png -B 0 -D 100 -b '#FFFFFF' -o " + name + ".png -f '#000000FF' set/" + name + " 2>/dev/null")), 0) << name;
        EXPECT_GT(readPng(dir_ / (name + ".png")).count(), 0) << name;
    }
    // Aperture functions: pads by whether they have a hole, the rest of the copper conductors,
    // the outline one thin profile aperture.
    std::set<std::string> topFunctions, profileFunctions;
    for (const auto& [code, aperture] : files["board.gtl"].apertures) topFunctions.insert(aperture.function);
    EXPECT_EQ(topFunctions, (std::set<std::string>{"ComponentPad", "SMDPad,CuDef", "Conductor"}));
    ASSERT_EQ(files["board.gko"].apertures.size(), 1u);
    EXPECT_EQ(files["board.gko"].apertures.begin()->second.function, "Profile");
    EXPECT_EQ(files["board.gko"].draws, 4);
    for (const auto& [code, aperture] : files["board.gto"].apertures) EXPECT_EQ(aperture.function, "Other,Figure");

    // Copper and legend less the drilled holes are the printed page of the same layers.
    const Picture page = postScriptPage({"-L012"});
    const Picture copper = gerbvPicture({"set/board.gtl", "set/board.gbl"}, "copper.png");
    const Picture artwork = gerbvPicture({"set/board.gtl", "set/board.gbl", "set/board.gto"}, "artwork.png");
    const Picture plated = gerbvPicture({"set/board.drl"}, "plated.png");
    const Picture unplated = gerbvPicture({"set/board-npth.drl"}, "unplated.png");
    ASSERT_EQ(copper.ink.size(), plated.ink.size());
    Picture board = artwork;
    long platedOffCopper = 0;
    for (size_t i = 0; i < board.ink.size(); ++i) {
        platedOffCopper += plated.ink[i] && !copper.ink[i];
        board.ink[i] = artwork.ink[i] && !plated.ink[i] && !unplated.ink[i];
    }
    EXPECT_EQ(platedOffCopper, 0) << "dots of plated holes off the copper";
    expectSamePicture(page, board, "copper and legend less the drilled holes");

    // Solder mask and paste: one opening, 6 units wider all round, on every pad of its side and
    // nowhere else; paste on the pads without holes.
    for (const auto& [copperName, maskName, pasteName, pads, smd] :
         {std::tuple{"board.gtl", "board.gts", "board.gtp", 7, 2}, std::tuple{"board.gbl", "board.gbs", "board.gbp", 3, 1}}) {
        std::multiset<GerberRead::Flash> expectedMask, expectedPaste, mask, paste;
        for (GerberRead::Flash f : files[copperName].flashes) {
            ASSERT_TRUE(f.function == "ComponentPad" || f.function == "SMDPad,CuDef") << copperName << " " << f.function;
            if (f.function == "SMDPad,CuDef") expectedPaste.insert(f);
            f.diameter += 2 * 6000;
            expectedMask.insert(f);
        }
        for (GerberRead::Flash f : files[maskName].flashes) mask.insert(f);
        for (GerberRead::Flash f : files[pasteName].flashes) paste.insert(f);
        EXPECT_EQ(expectedMask.size(), size_t(pads)) << copperName;
        EXPECT_EQ(expectedPaste.size(), size_t(smd)) << copperName;
        EXPECT_TRUE(mask == expectedMask) << maskName;
        EXPECT_TRUE(paste == expectedPaste) << pasteName;
    }

    // Every pin's hole, once: plated where a pin lies on copper, each on a copper pad; unplated
    // for the legend's pin and the pin on a layer without a role.
    const auto platedHoles = readDrill(slurp(dir_ / "set" / "board.drl"));
    const auto unplatedHoles = readDrill(slurp(dir_ / "set" / "board-npth.drl"));
    using Hole = std::tuple<long long, long long, long long>;
    EXPECT_EQ(std::set<Hole>(platedHoles.begin(), platedHoles.end()),
              (std::set<Hole>{{1000000, 1000000, 40000}, {1600000, 500000, 35000}, {1600000, 800000, 35000},
                              {2000000, 1800000, 45000}, {2500000, 1500000, 30000}, {2600000, 1500000, 30000}}));
    EXPECT_EQ(platedHoles.size(), 6u) << "a hole drilled twice";
    EXPECT_EQ(unplatedHoles, (std::vector<Hole>{{3700000, 300000, 30000}, {3500000, 2300000, 25000}}));
    for (const auto& [x, y, diameter] : platedHoles) {
        bool onPad = false;
        for (const char* name : {"board.gtl", "board.gbl"})
            for (const GerberRead::Flash& f : files[name].flashes) onPad |= f.x == x && f.y == y && f.diameter > diameter;
        EXPECT_TRUE(onPad) << "hole at " << x << "," << y;
    }

    // The job file is JSON that names exactly the other files, as they declare themselves.
    ASSERT_EQ(shell(inDir("python3 -c \"import json; job = json.load(open('set/board.gbrjob')); "
                          "print(job['Header']['GenerationSoftware']['Application']); "
                          "print(job['GeneralSpecs']['LayerNumber'], job['GeneralSpecs']['Size']['X'], job['GeneralSpecs']['Size']['Y']); "
                          "[print(f['Path'], f['FileFunction'], f['FilePolarity']) for f in job['FilesAttributes']]\" > job.txt")),
              0);
    std::string listed = "Plotwell\n2 101.6 76.2\n";
    for (const std::string& name : names)
        if (name != "board.gbrjob") listed += name + " " + declared.at(name).first + " " + declared.at(name).second + "\n";
    EXPECT_EQ(slurp(dir_ / "job.txt"), listed);
}

// Inner copper layers take their numbers in the order given, the bottom the last; the drill
// files span all of them; a layer with a role but no figure still has its file.
TEST_F(VectorOutput, InnerLayersAreNumberedInTheOrderGiven)
{
    std::ofstream(dir_ / "board.pcb", std::ios::binary) << fabricationBoard();
    const ProgramRun r = plot({"-Ogerber", "-F1:top,4:inner,3:inner,2:bottom,7:outline", "board.pcb"});
    ASSERT_EQ(r.status, 0) << r.out;
    const std::pair<const char*, const char*> functions[] = {
        {"board.gtl", "Copper,L1,Top"}, {"board.g2l", "Copper,L2,Inr"}, {"board.g3l", "Copper,L3,Inr"},
        {"board.gbl", "Copper,L4,Bot"}, {"board.gko", "Profile,NP"},
    };
    for (const auto& [name, function] : functions) EXPECT_EQ(readGerber(slurp(dir_ / name)).fileFunction, function) << name;
    EXPECT_EQ(readGerber(slurp(dir_ / "board.g2l")).draws + readGerber(slurp(dir_ / "board.g2l")).flashes.size(), 0u);
    EXPECT_NE(slurp(dir_ / "board.drl").find("; #@! TF.FileFunction,Plated,1,4,PTH\n"), std::string::npos);
    EXPECT_NE(slurp(dir_ / "board-npth.drl").find("; #@! TF.FileFunction,NonPlated,1,4,NPTH\n"), std::string::npos);
    EXPECT_NE(slurp(dir_ / "board.gbrjob").find("\"LayerNumber\": 4"), std::string::npos);
}

// Roles without an outline still make a set, and say so; a board whose name holds Gerber's own
// characters cannot break its files.
TEST_F(VectorOutput, SetWithoutOutlineAndWithAnOddName)
{
    std::ofstream(dir_ / "odd*50%.pcb", std::ios::binary) << fabricationBoard();
    const ProgramRun r = plot({"-Ogerber", "-F1:top,2:bottom", "odd*50%.pcb"});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Drawing...\n\r    No outline layer: the set has no board profile.\n\r"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(dir_ / "odd*50%.gko"));
    const std::string top = slurp(dir_ / "odd*50%.gtl");
    EXPECT_TRUE(top.starts_with("G04 Top copper of board odd\\u002A50\\u0025.pcb, plotted by Plotwell*\n")) << top.substr(0, 80);
    EXPECT_EQ(readGerber(top).faults, "");
    EXPECT_EQ(readGerber(top).flashes.size(), 7u);
    EXPECT_NE(slurp(dir_ / "odd*50%.drl").find("; Plated holes of board odd\\u002A50\\u0025.pcb,"), std::string::npos);
    ASSERT_EQ(shell(inDir("python3 -c \"import json; print(*[f['Path'] for f in json.load(open('odd*50%.gbrjob'))['FilesAttributes']])\" > job.txt")), 0);
    EXPECT_EQ(slurp(dir_ / "job.txt"), "odd*50%.gtl odd*50%.gbl odd*50%.gts odd*50%.gtp odd*50%.gbs odd*50%.gbp odd*50%.drl odd*50%-npth.drl\n");
}

} // namespace
