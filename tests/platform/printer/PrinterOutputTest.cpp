// Every driver and mode: the page drawn through the graphics library, printed to the work file,
// read back by an independent reader (a printer model for ESC/P and PCL, Ghostscript for
// PostScript) and compared dot for dot with the page as drawn.
#include "EscpDecoder.h"
#include "PclDecoder.h"
#include "PrintedPage.h"
#include "TemporaryDirectory.h"

#include "platform/graphics/Graphics.h"
#include "platform/printer/PrinterExtension.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace printer::test {
namespace {

enum class Reader { escpNinePin, escpTwentyFourPin, pcl, ghostscript };

struct DriverCase {
    const char* label;
    gfx::DriverImage& (*image)();
    int mode;
    Reader reader;
    const char* paper;
    int xdpi;  // the resolutions the printer really prints at
    int ydpi;
};

std::ostream& operator<<(std::ostream& os, const DriverCase& c) { return os << c.label; }

const DriverCase driverCases[] = {
    {"FX_LandLo", fxDriverImage, landLo, Reader::escpNinePin, "letter", 72, 60},
    {"FX_LandMed", fxDriverImage, landMed, Reader::escpNinePin, "letter", 72, 120},
    {"FX_LandHi", fxDriverImage, landHi, Reader::escpNinePin, "letter", 216, 240},
    {"LQ_LandLo", lqDriverImage, landLo, Reader::escpTwentyFourPin, "letter", 180, 60},
    {"LQ_LandMed", lqDriverImage, landMed, Reader::escpTwentyFourPin, "letter", 180, 120},
    {"LQ_LandHi", lqDriverImage, landHi, Reader::escpTwentyFourPin, "a4", 180, 180},
    {"LJ_LandLo", ljDriverImage, landLo, Reader::pcl, "letter", 75, 75},
    {"LJ_LandMed", ljDriverImage, landMed, Reader::pcl, "a4", 150, 150},
    {"LJ_LandHi", ljDriverImage, landHi, Reader::pcl, "letter", 300, 300},
    {"PS_LandGR_letter", psDriverImage, landGR, Reader::ghostscript, "letter", 300, 300},
    {"PS_LandGR_a4", psDriverImage, landGR, Reader::ghostscript, "a4", 300, 300},
};

// What a reader saw on the paper: the page's dots, and the ink length of a row along x in
// thousandths of an inch, measured in the reader's own units.
struct ReadBack {
    Bitmap page;
    std::string error;
};

ReadBack readEscp(const std::string& job, EpsonHead head, const Bitmap& drawn, int xdpi, int ydpi)
{
    ReadBack r;
    const PrintedDots printed = decodeEscp(job, head);
    r.error = printed.error;
    if (printed.droppedAdjacentDots) r.error += " dropped adjacent dots: " + std::to_string(printed.droppedAdjacentDots);
    if (printed.formFeeds != 1) r.error += " form feeds: " + std::to_string(printed.formFeeds);
    r.page = Bitmap{drawn.width, drawn.height, std::vector<uint8_t>(drawn.dots.size(), 0)};
    for (auto [feed, carriage] : printed.dots) {
        // The page's x runs along the feed; its bottom row is at the carriage's left.
        if ((feed * xdpi) % 1080 || (carriage * ydpi) % 720) {
            r.error += " dot off the page grid";
            continue;
        }
        const int x = feed * xdpi / 1080;
        const int y = drawn.height - 1 - carriage * ydpi / 720;
        if (x < 0 || x >= drawn.width || y < 0 || y >= drawn.height) {
            r.error += " dot outside the page";
            continue;
        }
        r.page.at(x, y) = 1;
    }
    return r;
}

ReadBack readPcl(const std::string& job, const Bitmap& drawn, int dpi)
{
    ReadBack r;
    const PclPage pcl = decodePcl(job);
    r.error = pcl.error;
    if (pcl.resolution != dpi) r.error += " resolution " + std::to_string(pcl.resolution);
    if (pcl.orientation != 1) r.error += " not landscape";
    if (pcl.presentation != 0) r.error += " presentation mode not set to the logical page";
    if (!pcl.rasterStarted || !pcl.rasterEnded) r.error += " raster not started and ended";
    if (pcl.formFeeds != 1 || pcl.resets != 2) r.error += " page not framed by resets and one form feed";
    r.page = Bitmap{drawn.width, drawn.height, std::vector<uint8_t>(drawn.dots.size(), 0)};
    for (const auto& [row, bytes] : pcl.rows) {
        for (size_t i = 0; i < bytes.size(); ++i)
            for (int bit = 0; bit < 8; ++bit) {
                if (!((bytes[i] >> (7 - bit)) & 1)) continue;
                const int x = static_cast<int>(i) * 8 + bit;
                if (x >= drawn.width || row >= drawn.height) {
                    r.error += " ink outside the page";
                    continue;
                }
                r.page.at(x, row) = 1;
            }
    }
    return r;
}

// Renders the PostScript job with Ghostscript at the page's resolution and cuts the page out of
// the portrait sheet: the page's top edge lies 1/4 inch from the sheet's left edge, its left
// edge 1/4 inch above the sheet's bottom, turned a quarter turn.
ReadBack readPostScript(const std::string& paper, const Bitmap& drawn, int dpi)
{
    ReadBack r;
    const std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pbmraw -r" + std::to_string(dpi) +
                                " -sPAPERSIZE=" + paper + " -dFIXEDMEDIA -sOutputFile=sheet.pbm GRAFDRIV.GRF 2>gs.err";
    if (std::system(command.c_str()) != 0) {
        r.error = "Ghostscript failed: " + readFile("gs.err");
        return r;
    }
    const std::string pbm = readFile("sheet.pbm");
    // Header: "P4", width, height, separated by white space, with '#' comments to the line end.
    size_t pos = 0;
    auto token = [&]() {
        for (;;) {
            while (pos < pbm.size() && std::isspace(static_cast<unsigned char>(pbm[pos]))) ++pos;
            if (pos < pbm.size() && pbm[pos] == '#') {
                while (pos < pbm.size() && pbm[pos] != '\n') ++pos;
                continue;
            }
            break;
        }
        const size_t begin = pos;
        while (pos < pbm.size() && !std::isspace(static_cast<unsigned char>(pbm[pos]))) ++pos;
        return pbm.substr(begin, pos - begin);
    };
    if (token() != "P4") {
        r.error = "not a PBM file";
        return r;
    }
    const int sheetWidth = std::atoi(token().c_str());
    const int sheetHeight = std::atoi(token().c_str());
    const size_t start = pos + 1;
    const int stride = (sheetWidth + 7) / 8;
    if (pbm.size() < start + static_cast<size_t>(stride) * sheetHeight) {
        r.error = "short PBM file";
        return r;
    }
    auto sheetDot = [&](int col, int row) {
        return (static_cast<uint8_t>(pbm[start + static_cast<size_t>(row) * stride + col / 8]) >> (7 - col % 8)) & 1;
    };
    const int margin = dpi / 4;
    r.page = Bitmap{drawn.width, drawn.height, std::vector<uint8_t>(drawn.dots.size(), 0)};
    int inkOutside = 0;
    for (int row = 0; row < sheetHeight; ++row)
        for (int col = 0; col < sheetWidth; ++col) {
            if (!sheetDot(col, row)) continue;
            const int x = sheetHeight - 1 - margin - row;
            const int y = col - margin;
            if (x < 0 || x >= drawn.width || y < 0 || y >= drawn.height)
                ++inkOutside;
            else
                r.page.at(x, y) = 1;
        }
    if (inkOutside) r.error = "ink outside the page: " + std::to_string(inkOutside) + " dots";
    return r;
}

class PrinterOutput : public ::testing::TestWithParam<DriverCase> {
protected:
    void SetUp() override
    {
        setenv("PLOTWELL_PAPER", GetParam().paper, 1);
        std::filesystem::copy_file(std::filesystem::path(CARVIX_SOURCE_DIR) / "src/platform/printer/gdhead.ps",
                                   directory.path() / "gdhead.ps");
    }
    void TearDown() override { unsetenv("PLOTWELL_PAPER"); }

    ReadBack readBack(const PrintedPage& printed) const
    {
        const DriverCase& c = GetParam();
        switch (c.reader) {
        case Reader::escpNinePin: return readEscp(printed.job, EpsonHead::ninePin, printed.drawn, c.xdpi, c.ydpi);
        case Reader::escpTwentyFourPin: return readEscp(printed.job, EpsonHead::twentyFourPin, printed.drawn, c.xdpi, c.ydpi);
        case Reader::pcl: return readPcl(printed.job, printed.drawn, c.xdpi);
        case Reader::ghostscript: return readPostScript(c.paper, printed.drawn, c.xdpi);
        }
        return {};
    }

    TemporaryDirectory directory;
};

TEST_P(PrinterOutput, PageReadsBackDotForDot)
{
    const PrintedPage printed = printDrawing(GetParam().image(), GetParam().mode, drawTestPattern);
    ASSERT_EQ(printed.graphResult, 0);
    EXPECT_EQ(printed.statusAfterOpen, 0);
    EXPECT_EQ(printed.statusAfterPrint, 0);
    EXPECT_EQ(printed.resolution.xdpi, GetParam().xdpi);
    EXPECT_EQ(printed.resolution.ydpi, GetParam().ydpi);
    // The page is the usable paper: 8 inches across a dot-matrix carriage, at least 10 inches long.
    EXPECT_GE(printed.drawn.width, 10 * GetParam().xdpi);
    EXPECT_GE(printed.drawn.height, 7 * GetParam().ydpi);
    ASSERT_GT(printed.drawn.ink(), 1000);

    const ReadBack read = readBack(printed);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(firstDifference(printed.drawn, read.page), "");
}

TEST_P(PrinterOutput, InchLongLineMeasuresOneInch)
{
    const int xdpi = GetParam().xdpi;
    const int row = 2 * GetParam().ydpi + 3;
    const int start = 37;
    const PrintedPage printed = printDrawing(GetParam().image(), GetParam().mode, [&] {
        gfx::setcolor(9);
        gfx::line(start, row, start + xdpi - 1, row);
    });
    ASSERT_EQ(printed.graphResult, 0);
    const ReadBack read = readBack(printed);
    ASSERT_EQ(read.error, "");
    int first = -1, last = -1;
    for (int y = 0; y < read.page.height; ++y)
        for (int x = 0; x < read.page.width; ++x)
            if (read.page.at(x, y)) {
                EXPECT_EQ(y, row);
                if (first < 0) first = x;
                last = x;
            }
    // Length on paper in dots of the reader's resolution, which the reader took from the job.
    EXPECT_EQ(first, start);
    EXPECT_NEAR(last - first + 1, xdpi, 1);
}

TEST_P(PrinterOutput, BlankPagePrintsNoInk)
{
    const PrintedPage printed = printDrawing(GetParam().image(), GetParam().mode, [] {});
    ASSERT_EQ(printed.graphResult, 0);
    EXPECT_FALSE(printed.job.empty());
    const ReadBack read = readBack(printed);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.page.ink(), 0);
}

INSTANTIATE_TEST_SUITE_P(AllDrivers, PrinterOutput, ::testing::ValuesIn(driverCases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace printer::test
