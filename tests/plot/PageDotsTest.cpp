// The page drawn straight into its rows against the same page drawn dot by dot through the
// device: a large random board, every item kind at every angle and size, plotted at scales 0.5 to
// 3 on every printer and resolution, must give the same raster bit for bit; and the swept line
// alone, with offset tables the board's bands do not make, against its lines one by one.
#include "../platform/printer/TemporaryDirectory.h"

#include "board/ComplexItem.h"
#include "board/ConicItem.h"
#include "board/ItemList.h"
#include "board/PinItem.h"
#include "board/TextItem.h"
#include "board/TraceItem.h"
#include "board/VectorItem.h"
#include "platform/graphics/Graphics.h"
#include "platform/printer/PageDevice.h"
#include "platform/printer/ParameterRecord.h"
#include "platform/printer/PrinterExtension.h"
#include "platform/printer/PrinterModel.h"
#include "plot/BoardPlot.h"
#include "plot/PlotView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

using board::BoardItem;
using board::ComplexItem;
using board::ConicItem;
using board::ItemList;
using board::PinItem;
using board::PinSize;
using board::TextItem;
using board::TraceItem;
using board::VectorItem;
using plot::PlotView;
using plot::plotLayers;
using plot::scaleDivisor;

namespace {

// Every item kind on every layer: mostly on the page, some across its edges and far off it;
// lines at every angle (and exactly level, upright and diagonal), widths and diameters from none
// to larger than the page, texts at all four angles.
std::unique_ptr<ItemList> randomBoard(int items, unsigned seed)
{
    std::mt19937 random(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    auto coordinate = [&](int limit) { return static_cast<int16_t>(pick(0, 9) == 0 ? pick(-3000, limit + 3000) : pick(0, limit)); };
    auto other = [&](int16_t from, int limit) {
        const int reach = pick(0, 5) == 0 ? 4000 : 400;
        return static_cast<int16_t>(std::clamp(from + pick(-reach, reach), -limit, 2 * limit));
    };
    auto board = std::make_unique<ItemList>();
    for (int i = 0; i < items; ++i) {
        const int16_t x = coordinate(11000), y = coordinate(8500);
        int16_t x2 = other(x, 11000), y2 = other(y, 8500);
        switch (pick(0, 3)) {  // exactly level, upright, diagonal, or any angle
        case 0: y2 = y; break;
        case 1: x2 = x; break;
        case 2: y2 = static_cast<int16_t>(y + (x2 - x)); break;
        default: break;
        }
        std::unique_ptr<BoardItem> item;
        switch (pick(0, 6)) {
        case 0: item = std::make_unique<VectorItem>(x, y, x2, y2); break;
        case 1: {
            auto trace = std::make_unique<TraceItem>(x, y, x2, y2);
            trace->setWidth(static_cast<int16_t>(pick(0, 20) == 0 ? pick(300, 3000) : pick(0, 120)));
            item = std::move(trace);
            break;
        }
        case 2: {
            const int16_t outer = static_cast<int16_t>(pick(0, 20) == 0 ? pick(300, 4000) : pick(0, 200));
            const int16_t inner = static_cast<int16_t>(pick(0, 2) == 0 ? 0 : pick(0, outer));
            item = std::make_unique<PinItem>(x, y, PinSize{outer, outer, inner});
            break;
        }
        case 3: {
            static const char* const texts[] = {"R12", "U7 VCC", "0123456789", "ABCDEFGHIJKLM", "nopqrstuvwxyz", "+-*/()"};
            auto text = std::make_unique<TextItem>(x, y, texts[pick(0, 5)], static_cast<int16_t>(pick(10, 400)));
            text->setText(nullptr, text->size, static_cast<int16_t>(pick(0, 7)));
            item = std::move(text);
            break;
        }
        case 4: item = std::make_unique<ConicItem>(x, y, static_cast<int16_t>(pick(0, 10) == 0 ? pick(500, 9000) : pick(0, 400))); break;
        case 5: {
            auto complex = std::make_unique<ComplexItem>(x, y);
            for (int m = pick(1, 4); m > 0; --m) {
                auto member = std::make_unique<PinItem>(other(x, 11000), other(y, 8500), PinSize{60, 60, 30});
                member->layer = static_cast<int16_t>(pick(0, 7));
                complex->addMember(std::move(member));
            }
            auto outline = std::make_unique<TraceItem>(x, y, x2, y2);
            outline->layer = static_cast<int16_t>(pick(0, 7));
            complex->addMember(std::move(outline));
            item = std::move(complex);
            break;
        }
        default: {
            auto stub = std::make_unique<TraceItem>(x, y, x, y);  // a trace of one point: a disc
            stub->setWidth(static_cast<int16_t>(pick(1, 150)));
            item = std::move(stub);
            break;
        }
        }
        item->layer = static_cast<int16_t>(pick(0, 7));
        board->add(std::move(item));
    }
    return board;
}

struct Printer {
    const char* name;
    gfx::DriverImage& (*image)();
    std::vector<int> modes;
};

struct Scales {
    float S, T, R;
    int16_t X, Y;
};

std::vector<uint8_t> pageBits(const printer::PageRaster& raster)
{
    std::vector<uint8_t> bits;
    for (int y = 0; y < raster.height(); ++y)
        bits.insert(bits.end(), raster.row(y), raster.row(y) + raster.rowBytes());
    return bits;
}

// Where two pages differ first, and how many dots differ.
std::string difference(const printer::PageRaster& raster, const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    int count = 0, firstX = -1, firstY = -1;
    for (size_t i = 0; i < a.size(); ++i) {
        const int bits = __builtin_popcount(unsigned(a[i] ^ b[i]));
        if (bits && firstY < 0) {
            firstY = int(i / size_t(raster.rowBytes()));
            firstX = int(i % size_t(raster.rowBytes())) * 8 + (__builtin_clz(unsigned(a[i] ^ b[i])) - 24);
        }
        count += bits;
    }
    return std::to_string(count) + " dots differ, the first at (" + std::to_string(firstX) + ", " + std::to_string(firstY) + ")";
}

TEST(PageDots, DirectDrawingMatchesDotByDotOnEveryPrinter)
{
    printer::test::TemporaryDirectory directory;
    std::FILE* console = std::fopen("/dev/null", "w");
    ASSERT_NE(console, nullptr);
    const auto board = randomBoard(2500, 20261213);
    const Printer printers[] = {
        {"FX", printer::fxDriverImage, {printer::landLo, printer::landMed, printer::landHi}},
        {"LQ", printer::lqDriverImage, {printer::landLo, printer::landMed, printer::landHi}},
        {"LJ", printer::ljDriverImage, {printer::landLo, printer::landMed, printer::landHi}},
        {"PS", printer::psDriverImage, {printer::landGR}},
    };
    const Scales scales[] = {
        {1.0f, 1.0f, 1.0f, 0, 0},       {0.5f, 2.0f, 0.5f, -500, 300},   {2.0f, 0.5f, 3.0f, 2500, 1800},
        {3.0f, 3.0f, 1.5f, 4000, 3000}, {1.5f, 1.25f, 2.0f, 1000, -800}, {0.5f, 3.0f, 3.0f, 0, 0},
    };
    int page = 0;
    for (const Printer& p : printers) {
        for (int mode : p.modes) {
            int driver = gfx::installuserdriver(p.image().name(), nullptr);
            gfx::registerfarbgidriver(p.image());
            int modeWord = mode | printer::portFile;
            const printer::ParameterRecord record;
            gfx::initgraph(&driver, &modeWord, "", record.bytes().data());
            ASSERT_EQ(gfx::graphresult(), gfx::graphicsOk) << p.name << " mode " << mode;
            auto* device = dynamic_cast<printer::PageDevice*>(gfx::currentDevice());
            ASSERT_NE(device, nullptr);
            const printer::PrinterResolution resolution = printer::printerResolution();
            // Each printer and mode takes two of the scale settings, so that every setting meets
            // several resolutions.
            for (int k = 0; k < 2; ++k, ++page) {
                const Scales& s = scales[size_t(page) % std::size(scales)];
                PlotView view;
                view.maxy = static_cast<int16_t>(gfx::getmaxy());
                view.xdpi = static_cast<int16_t>(resolution.xdpi);
                view.ydpi = static_cast<int16_t>(resolution.ydpi);
                view.X = s.X;
                view.Y = s.Y;
                view.D = scaleDivisor(s.S);
                view.widthScale = s.T;
                view.radiusScale = s.R;

                gfx::clearviewport();
                gfx::setdirectdots(false);
                plotLayers(*board, 0xFF, view, console);
                const std::vector<uint8_t> reference = pageBits(device->raster());

                gfx::clearviewport();
                gfx::setdirectdots(true);
                plotLayers(*board, 0xFF, view, console);
                const std::vector<uint8_t> direct = pageBits(device->raster());

                const std::string where = std::string(p.name) + " mode " + std::to_string(mode) + ", S " +
                                          std::to_string(s.S) + " T " + std::to_string(s.T) + " R " + std::to_string(s.R);
                EXPECT_FALSE(device->raster().blank()) << where;
                EXPECT_TRUE(direct == reference) << where << ": " << difference(device->raster(), direct, reference);
            }
            gfx::closegraph();
            printer::shutdownPrinter();
        }
    }
    std::fclose(console);
}

// The swept line against its lines drawn one by one: offset tables of every shape (one row or many,
// rows with no offset, rings with a hole, bands narrower and wider than 128 dots, with and without
// the centre line), lines at every angle, some across the page's edges and corners.
TEST(PageDots, SweptLineMatchesItsLinesOneByOne)
{
    printer::test::TemporaryDirectory directory;
    int driver = gfx::installuserdriver(printer::ljDriverImage().name(), nullptr);
    gfx::registerfarbgidriver(printer::ljDriverImage());
    int modeWord = printer::landLo | printer::portFile;
    const printer::ParameterRecord record;
    gfx::initgraph(&driver, &modeWord, "", record.bytes().data());
    ASSERT_EQ(gfx::graphresult(), gfx::graphicsOk);
    auto* device = dynamic_cast<printer::PageDevice*>(gfx::currentDevice());
    ASSERT_NE(device, nullptr);
    const int width = gfx::getmaxx() + 1, height = gfx::getmaxy() + 1;

    std::mt19937 random(20261214);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int band = 0; band < 400; ++band) {
        std::vector<int> lo(size_t(pick(1, 12))), hi(lo.size());
        const int spread = pick(0, 3) == 0 ? 70 : 12;
        for (size_t d = 0; d < lo.size(); ++d) {
            lo[d] = pick(0, 7) == 0 ? 5 : pick(0, 6);
            hi[d] = pick(0, 7) == 0 ? lo[d] - 1 : lo[d] + pick(0, spread);  // some rows hold no offset
        }
        const int x1 = pick(-100, width + 100), y1 = pick(-100, height + 100);
        int x2 = x1 + pick(-150, 150), y2 = y1 + pick(-150, 150);
        switch (pick(0, 3)) {  // exactly level, upright, diagonal, or any angle
        case 0: y2 = y1; break;
        case 1: x2 = x1; break;
        case 2: y2 = y1 + (x2 - x1); break;
        default: break;
        }
        const int rows = static_cast<int>(lo.size());
        const bool centre = pick(0, 1) == 1;

        gfx::clearviewport();
        gfx::setdirectdots(false);
        if (centre) gfx::line(x1, y1, x2, y2);
        for (int d = 0; d < rows; ++d)
            for (int x = lo[size_t(d)]; x <= hi[size_t(d)]; ++x)
                for (int sx : {-1, 1})
                    for (int sy : {-1, 1}) gfx::line(x1 + sx * x, y1 + sy * d, x2 + sx * x, y2 + sy * d);
        const std::vector<uint8_t> reference = pageBits(device->raster());

        gfx::clearviewport();
        gfx::setdirectdots(true);
        ASSERT_TRUE(gfx::sweptline(x1, y1, x2, y2, lo.data(), hi.data(), rows, centre));
        const std::vector<uint8_t> swept = pageBits(device->raster());
        ASSERT_TRUE(swept == reference) << "band " << band << " from (" << x1 << ", " << y1 << ") to (" << x2 << ", " << y2
                                        << "), " << rows << " rows" << (centre ? " and the centre: " : ": ") << difference(device->raster(), swept, reference);
    }
    gfx::closegraph();
    printer::shutdownPrinter();
}

} // namespace
