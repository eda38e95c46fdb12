// Times Plotwell plotting a generated board of 100 000 items on the LaserJet at 300 dpi, side by
// side with Ghostscript rasterising the same drawing as vector PostScript (round-capped strokes,
// filled discs) at the same resolution; then the same board as Gerber and drill files and as a
// PDF page, with the size of what each writes beside the LaserJet job's. Usage: plot_bench [items] [runs]
#include "board/ItemList.h"
#include "board/PinItem.h"
#include "board/TextStream.h"
#include "board/TextItem.h"
#include "board/TraceItem.h"
#include "board/VectorItem.h"
#include "boardfile/BoardWriter.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One board unit is a thousandth of an inch: 0.072 points.
constexpr double pt = 0.072;

struct Drawing {
    std::string board;       // the board file
    std::string postScript;  // the same figures as vector PostScript
};

Drawing generate(int items)
{
    std::mt19937 random(12345);
    auto coordinate = [&](int limit) { return static_cast<int16_t>(std::uniform_int_distribution<int>(200, limit)(random)); };
    ItemList board;
    std::string ps =
        "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 612 792\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
        "612 0 translate 90 rotate 1 setlinecap 1 setlinejoin\n"
        "/L { newpath moveto lineto stroke } bind def\n"
        "/W { setlinewidth newpath moveto lineto stroke } bind def\n"
        "/D { newpath 0 360 arc fill } bind def\n";
    char line[160];
    for (int i = 0; i < items; ++i) {
        const int16_t x = coordinate(10000), y = coordinate(7600);
        const int16_t x2 = static_cast<int16_t>(std::clamp(x + coordinate(600) - 400, 0, 10500));
        const int16_t y2 = static_cast<int16_t>(std::clamp(y + coordinate(600) - 400, 0, 8000));
        switch (i % 4) {
        case 0:
            board.add(std::make_unique<VectorItem>(x, y, x2, y2));
            std::snprintf(line, sizeof line, "0 setgray %.3f %.3f %.3f %.3f 0.24 W\n", x2 * pt, y2 * pt, x * pt, y * pt);
            break;
        case 1: {
            auto trace = std::make_unique<TraceItem>(x, y, x2, y2);
            trace->setWidth(static_cast<int16_t>(10 + i % 50));
            std::snprintf(line, sizeof line, "0 setgray %.3f %.3f %.3f %.3f %.3f W\n", x2 * pt, y2 * pt, x * pt, y * pt, trace->width * pt);
            board.add(std::move(trace));
            break;
        }
        case 2: {
            const int16_t outer = static_cast<int16_t>(40 + i % 60), inner = static_cast<int16_t>(outer / 2);
            board.add(std::make_unique<PinItem>(x, y, PinSize{outer, outer, inner}));
            std::snprintf(line, sizeof line, "0 setgray %.3f %.3f %.3f D 1 setgray %.3f %.3f %.3f D\n",
                          x * pt, y * pt, outer * pt / 2, x * pt, y * pt, inner * pt / 2);
            break;
        }
        default: {
            auto text = std::make_unique<TextItem>(x, y, "R12", 60);
            std::string strokes = "0 setgray " + std::to_string(TextItem::strokeWidth * pt) + " setlinewidth\n";
            for (const BoardSegment& s : text->textStrokes()) {
                char part[96];
                std::snprintf(part, sizeof part, "%.3f %.3f %.3f %.3f L\n", s.to.x * pt, s.to.y * pt, s.from.x * pt, s.from.y * pt);
                strokes += part;
            }
            board.add(std::move(text));
            ps += strokes;
            line[0] = '\0';
            break;
        }
        }
        ps += line;
    }
    ps += "showpage\n%%EOF\n";
    TextStream out;
    writeBoard(board, out);
    return {out.take(), ps};
}

double bestSeconds(const std::string& command, int runs)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "failed: %s\n", command.c_str());
            std::exit(1);
        }
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    const int items = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    const fs::path dir = fs::temp_directory_path() / "plot-bench";
    fs::create_directories(dir);
    const Drawing drawing = generate(items);
    std::ofstream(dir / "board.pcb", std::ios::binary) << drawing.board;
    std::ofstream(dir / "vector.ps", std::ios::binary) << drawing.postScript;

    const std::string plotwell = CARVIX_BINARY_DIR "/src/plot/plotwell";
    const double ours = bestSeconds("cd " + dir.string() + " && " + plotwell + " -Olj -Mhi -Pfile board.pcb >/dev/null", runs);
    const double ghostscript = bestSeconds("cd " + dir.string()
        + " && gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pbmraw -r300 -sPAPERSIZE=letter -dFIXEDMEDIA"
          " -sOutputFile=vector.pbm vector.ps", runs);
    std::printf("%d items, best of %d runs\n", items, runs);
    std::printf("plotwell LaserJet 300 dpi (load, plot, PCL to file): %.3f s\n", ours);
    std::printf("Ghostscript vector PostScript at 300 dpi:            %.3f s\n", ghostscript);
    std::printf("ratio (Ghostscript / plotwell): %.2f\n", ghostscript / ours);

    // What each output writes, and how long it takes, beside the LaserJet page.
    auto bytes = [&](const std::vector<std::string>& names) {
        uintmax_t total = 0;
        for (const std::string& name : names) total += fs::file_size(dir / name);
        return total;
    };
    const uintmax_t laserBytes = bytes({"plotfile"});
    // Only the layers that hold figures get a file: files of an earlier run go first.
    for (int layer = 0; layer < 8; ++layer) fs::remove(dir / ("board-L" + std::to_string(layer) + ".gbr"));
    const double gerber = bestSeconds("cd " + dir.string() + " && " + plotwell + " -Ogerber board.pcb >/dev/null", runs);
    std::vector<std::string> gerberFiles{"board.drl"};
    for (int layer = 0; layer < 8; ++layer)
        if (fs::exists(dir / ("board-L" + std::to_string(layer) + ".gbr"))) gerberFiles.push_back("board-L" + std::to_string(layer) + ".gbr");
    const uintmax_t gerberBytes = bytes(gerberFiles);
    const double pdf = bestSeconds("cd " + dir.string() + " && " + plotwell + " -Opdf -Pfile board.pcb >/dev/null", runs);
    const uintmax_t pdfBytes = bytes({"plotfile"});
    std::printf("\n%-34s %9s %12s %14s %14s\n", "output", "seconds", "bytes", "time/LaserJet", "size/LaserJet");
    std::printf("%-34s %9.3f %12ju %14.2f %14.2f\n", "LaserJet 300 dpi (PCL)", ours, laserBytes, 1.0, 1.0);
    std::printf("%-34s %9.3f %12ju %14.2f %14.2f\n", "Gerber, 8 layers, and drill file", gerber, gerberBytes,
                gerber / ours, double(gerberBytes) / double(laserBytes));
    std::printf("%-34s %9.3f %12ju %14.2f %14.2f\n", "PDF page (cairo)", pdf, pdfBytes, pdf / ours,
                double(pdfBytes) / double(laserBytes));
    return 0;
}
