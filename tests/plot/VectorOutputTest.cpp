// Gerber, Excellon and PDF output of the real plotwell program, read back by independent
// programs: gerbv renders the Gerber and drill files, pdftoppm the PDF page and Ghostscript the
// PostScript page of the same board. The pictures must light the same dots as the PostScript
// page, to within one dot at the figures' edges. The board is made with the board model and
// saved through its writer, as the editor saves a board.
#include "RunProgram.h"

#include "board/ComplexItem.h"
#include "board/ConicItem.h"
#include "board/ItemList.h"
#include "board/Layers.h"
#include "board/PinItem.h"
#include "board/TextItem.h"
#include "board/TextStream.h"
#include "board/TraceItem.h"
#include "board/VectorItem.h"
#include "boardfile/BoardWriter.h"

#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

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
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_GRAY;
    std::vector<uint8_t> grey(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, grey.data(), 0, nullptr)) return {};
    Picture p{int(image.width), int(image.height), {}};
    for (uint8_t g : grey) p.ink.push_back(g < 128 ? 1 : 0);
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

class VectorOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "plotwell-vector-XXXXXX").string();
        m_dir = mkdtemp(pattern.data());
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    ProgramRun plot(std::vector<std::string> args)
    {
        return runProgram(plotwell, args, m_dir.string(), {"PLOTWELL_PAPER=letter"}, 120);
    }
    std::string inDir(const std::string& command) { return "cd '" + m_dir.string() + "' && " + command; }

    // The printed page of the board at 300 dpi, from the PostScript driver through Ghostscript.
    Picture postScriptPage(const std::vector<std::string>& options)
    {
        std::vector<std::string> args{"-Ops", "-Pfile"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back("board.pcb");
        const ProgramRun r = plot(args);
        EXPECT_EQ(r.status, 0) << r.out;
        fs::rename(m_dir / "plotfile", m_dir / "page.ps");
        EXPECT_EQ(shell(inDir("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pbmraw -r300 -sPAPERSIZE=letter -dFIXEDMEDIA "
                              "-sOutputFile=page.pbm page.ps")), 0);
        return landscapeOfSheet(readPbm(m_dir / "page.pbm"));
    }

    // gerbv's picture of Gerber or drill files in a window the size of the printed page, the
    // board's origin at its bottom-left corner, at the printed page's resolution (see pageDots).
    Picture gerbvPicture(const std::vector<std::string>& files, const std::string& output)
    {
        std::string command = "gerbv -x png -B 0 -D 600 -O 0x0 -W 10.5x8 -b '#FFFFFF' -o " + output;
        for (const std::string& file : files) command += " -f '#000000FF' " + file;
        EXPECT_EQ(shell(inDir(command + " 2>/dev/null")), 0) << command;
        return pageDots(readPng(m_dir / output));
    }

    fs::path m_dir;
};

TEST_F(VectorOutput, GerberAndDrillFilesShowThePrintedPage)
{
    std::ofstream(m_dir / "board.pcb", std::ios::binary) << testBoard();
    const Picture page = postScriptPage({"-S2"});

    const ProgramRun r = plot({"-Ogerber", "-S2", "-Mhi", "board.pcb"});
    ASSERT_EQ(r.status, 0) << r.out;
    std::string written;
    std::vector<std::string> layers;
    for (int layer = 7; layer >= 0; --layer) {
        layers.push_back("board-L" + std::to_string(layer) + ".gbr");
        written += "    " + layers.back() + "\n\r";
    }
    EXPECT_EQ(r.out.substr(r.out.find("Done drawing.")),
              "Done drawing.\n\rWriting...\n\r" + written + "    board.drl\n\rDone.\n\r");
    EXPECT_NE(slurp(m_dir / "board-L0.gbr").find("%FSLAX56Y56*%\n%MOIN*%"), std::string::npos);

    const Picture copper = gerbvPicture(layers, "copper.png");
    const Picture drill = gerbvPicture({"board.drl"}, "drill.png");
    ASSERT_EQ(copper.width, pageWidth);
    ASSERT_EQ(copper.height, pageHeight);
    ASSERT_EQ(drill.width, pageWidth);
    // Five holes, each of them inside its pad.
    EXPECT_NEAR(double(drill.count()), 3.14159 / 4 * (3 * 30 * 30 + 50 * 50 + 40 * 40) * 0.6 * 0.6, 200.0);
    Picture board = copper;
    for (size_t i = 0; i < board.ink.size(); ++i) {
        EXPECT_TRUE(!drill.ink[i] || copper.ink[i]) << "a hole off its pad at dot " << i;
        board.ink[i] = copper.ink[i] && !drill.ink[i];
    }
    expectSamePicture(page, board, "Gerber less the drilled holes");

    // One layer alone is the page of that layer alone; the complex's pins lie on layer 2.
    const Picture layer2 = postScriptPage({"-S2", "-L2"});
    const Picture copper2 = gerbvPicture({"board-L2.gbr"}, "layer2.png");
    Picture board2 = copper2;
    for (size_t i = 0; i < board2.ink.size(); ++i) board2.ink[i] = copper2.ink[i] && !drill.ink[i];
    expectSamePicture(layer2, board2, "layer 2");
}

TEST_F(VectorOutput, PdfPageShowsThePrintedPage)
{
    std::ofstream(m_dir / "board.pcb", std::ios::binary) << testBoard();
    const Picture page = postScriptPage({"-S2"});
    const ProgramRun r = plot({"-Opdf", "-Mlo", "-Pfile", "-S2", "board.pcb"});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.substr(r.out.find("Done drawing.")), "Done drawing.\n\rPrinting...\n\rDone.\n\r");
    EXPECT_FALSE(fs::exists(m_dir / "GRAFDRIV.GRF"));
    fs::rename(m_dir / "plotfile", m_dir / "page.pdf");
    ASSERT_EQ(shell(inDir("pdfinfo page.pdf > info.txt")), 0);
    EXPECT_NE(slurp(m_dir / "info.txt").find("Page size:       792 x 612 pts (letter)"), std::string::npos) << slurp(m_dir / "info.txt");
    ASSERT_EQ(shell(inDir("pdftoppm -r 600 -mono -aa no -aaVector no page.pdf pdfpage")), 0);
    const Picture pdf = pageDots(readPbm(m_dir / "pdfpage-1.pbm"));
    ASSERT_EQ(pdf.width, 3300);
    ASSERT_EQ(pdf.height, 2550);
    expectSamePicture(page, pdf, "PDF page");
    // Both are pictures of the whole landscape sheet: the figures lie where the printed page puts them.
    const auto [x, y] = inkCorner(pdf);
    const auto [px, py] = inkCorner(page);
    EXPECT_NEAR(x, px, 1);
    EXPECT_NEAR(y, py, 1);
}

TEST_F(VectorOutput, PdfPageShowsFiguresOnTheBoardsOriginEdges)
{
    // Thin lines along both origin edges: the printed page draws them on its edge dots.
    std::ofstream(m_dir / "board.pcb", std::ios::binary)
        << "vector {\n LEVEL 0\nposition 0 0 1000 0\n}\nvector {\n LEVEL 0\nposition 0 0 0 800\n}\nQUIT\n";
    const Picture page = postScriptPage({});
    const ProgramRun r = plot({"-Opdf", "-Pfile", "board.pcb"});
    ASSERT_EQ(r.status, 0) << r.out;
    fs::rename(m_dir / "plotfile", m_dir / "edge.pdf");
    ASSERT_EQ(shell(inDir("pdftoppm -r 300 -mono -aa no -aaVector no edge.pdf poppler")), 0);
    ASSERT_EQ(shell(inDir("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pbmraw -r300 -sOutputFile=gs.pbm edge.pdf")), 0);
    // The page area's bottom-left corner is dot (75, 2475) of the landscape sheet; every dot along
    // both lines must have ink within a dot or two of the edge.
    const struct {
        const char* what;
        Picture picture;
    } pictures[] = {{"printed page", page}, {"pdftoppm", readPbm(m_dir / "poppler-1.pbm")}, {"Ghostscript", readPbm(m_dir / "gs.pbm")}};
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
    fs::create_directory(m_dir / "boards");
    std::ofstream(m_dir / "boards" / "amp.PCB", std::ios::binary) << "vector {\n LEVEL 3\nposition 0 0 1000 0\n}\nQUIT\n";
    std::ofstream(m_dir / "amp-L3.gbr") << "an older layer 3";
    ProgramRun r = plot({"-Ogerber", "-L13", "boards/amp.PCB"});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.substr(r.out.find("Drawing...")), "Drawing...\n\r    Processing Layer 3.\n\r    Processing Layer 1.\n\r"
                                                      "Done drawing.\n\rWriting...\n\r    amp-L3.gbr\n\r    amp-L1.gbr\n\r"
                                                      "    amp.drl\n\rDone.\n\r");
    const std::string layer3 = slurp(m_dir / "amp-L3.gbr");
    EXPECT_NE(layer3.find("X0Y0D02*\nX1000000Y0D01*\n"), std::string::npos) << layer3;
    EXPECT_EQ(layer3.substr(layer3.size() - 5), "M02*\n");
    EXPECT_EQ(slurp(m_dir / "amp-L1.gbr").find("D01*"), std::string::npos);  // an empty layer
    for (const auto& entry : fs::directory_iterator(m_dir))
        EXPECT_EQ(entry.path().filename().string().find(".gbr."), std::string::npos) << entry.path();  // nothing half-written

    // A file that cannot be replaced ends the run; what was there stays.
    fs::remove(m_dir / "amp-L1.gbr");
    fs::create_directory(m_dir / "amp-L1.gbr");
    r = plot({"-Ogerber", "-L13", "boards/amp.PCB"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.substr(r.out.find("Writing...")), "Writing...\n\r    amp-L3.gbr\n\rUnable to write amp-L1.gbr: Is a directory.\n\r");
    EXPECT_TRUE(fs::is_directory(m_dir / "amp-L1.gbr"));

    // A board whose name the drill file would take is refused before anything is written.
    std::ofstream(m_dir / "amp.drl") << "vector {\nposition 0 0 10 0\n}\nQUIT\n";
    r = plot({"-Ogerber", "amp.drl"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.substr(r.out.find("\n\r") + 2), "Board file would be replaced: amp.drl.\n\r");
    EXPECT_EQ(slurp(m_dir / "amp.drl"), "vector {\nposition 0 0 10 0\n}\nQUIT\n");
}

} // namespace
