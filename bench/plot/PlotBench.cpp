// Times Plotwell plotting generated boards of 100 000 items on the LaserJet at 300 dpi, side by
// side with Ghostscript rasterising the same drawing as vector PostScript (round-capped strokes,
// filled discs) at the same resolution: the plain board (vectors, traces, pins and short texts in
// equal shares, one layer) and a dense one (more pins and longer texts, on all eight layers).
// Then the plain board as Gerber and drill files and as a PDF page, with the time and size of what
// each writes beside the LaserJet job's. Times are the best of the runs, both the processor time
// of the program (user and system, the figure the ratios use: the machine is shared) and the
// wall-clock time. It works in a directory of its own and leaves the plain board in
// $TMPDIR/plot-bench/board.pcb for gerber_size_bench. Usage: plot_bench [items] [runs]
#include "board/ItemList.h"
#include "board/PinItem.h"
#include "boardfile/TextStream.h"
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
#include <sys/resource.h>
#include <vector>

using board::BoardSegment;
using board::ItemList;
using board::PinItem;
using board::PinSize;
using board::TextItem;
using boardfile::TextStream;
using board::TraceItem;
using board::VectorItem;
using boardfile::writeBoard;

namespace fs = std::filesystem;

namespace {

// One board unit is a thousandth of an inch: 0.072 points.
constexpr double pt = 0.072;

struct Drawing {
    std::string board;       // the board file
    std::string postScript;  // the same figures as vector PostScript
};

enum class BoardKind { plain, dense };

Drawing generate(int items, BoardKind kind)
{
    std::mt19937 random(kind == BoardKind::plain ? 12345 : 54321);
    // The dense board: of every ten items, four pins, four texts, one trace and one vector.
    static const int denseKinds[10] = {2, 3, 2, 3, 1, 2, 3, 0, 2, 3};
    static const char* const denseTexts[] = {"U12 74HC595", "R107 4K7", "C33 100N", "J2 GND"};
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
        const int16_t layer = static_cast<int16_t>(kind == BoardKind::dense ? i % 8 : 0);
        switch (kind == BoardKind::plain ? i % 4 : denseKinds[i % 10]) {
        case 0:
            board.add(std::make_unique<VectorItem>(x, y, x2, y2))->layer = layer;
            std::snprintf(line, sizeof line, "0 setgray %.3f %.3f %.3f %.3f 0.24 W\n", x2 * pt, y2 * pt, x * pt, y * pt);
            break;
        case 1: {
            auto trace = std::make_unique<TraceItem>(x, y, x2, y2);
            trace->setWidth(static_cast<int16_t>(10 + i % 50));
            std::snprintf(line, sizeof line, "0 setgray %.3f %.3f %.3f %.3f %.3f W\n", x2 * pt, y2 * pt, x * pt, y * pt, trace->width * pt);
            trace->layer = layer;
            board.add(std::move(trace));
            break;
        }
        case 2: {
            const int16_t outer = static_cast<int16_t>(40 + i % 60), inner = static_cast<int16_t>(outer / 2);
            board.add(std::make_unique<PinItem>(x, y, PinSize{outer, outer, inner}))->layer = layer;
            std::snprintf(line, sizeof line, "0 setgray %.3f %.3f %.3f D 1 setgray %.3f %.3f %.3f D\n",
                          x * pt, y * pt, outer * pt / 2, x * pt, y * pt, inner * pt / 2);
            break;
        }
        default: {
            auto text = std::make_unique<TextItem>(x, y, kind == BoardKind::plain ? "R12" : denseTexts[i % 4], 60);
            text->layer = layer;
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

struct Timing {
    double wall = 1e9;  // seconds, best of the runs
    double cpu = 1e9;   // processor seconds of the command, user and system, best of the runs
};

double childSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + 1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

Timing best(const std::string& command, int runs)
{
    Timing t;
    for (int i = 0; i < runs; ++i) {
        const double cpuBefore = childSeconds();
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "failed: %s\n", command.c_str());
            std::exit(1);
        }
        t.wall = std::min(t.wall, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        t.cpu = std::min(t.cpu, childSeconds() - cpuBefore);
    }
    return t;
}

void printTiming(const char* what, const Timing& t)
{
    std::printf("%-52s %8.3f s CPU %8.3f s wall\n", what, t.cpu, t.wall);
}

const std::string plotwell = CARVIX_BINARY_DIR "/src/plot/plotwell";

// Plotwell's LaserJet page against Ghostscript on one board; returns Plotwell's timing.
Timing compareWithGhostscript(const fs::path& dir, const char* name, int items, BoardKind kind, int runs)
{
    const Drawing drawing = generate(items, kind);
    std::ofstream(dir / "board.pcb", std::ios::binary) << drawing.board;
    std::ofstream(dir / "vector.ps", std::ios::binary) << drawing.postScript;
    const Timing ours = best("cd " + dir.string() + " && " + plotwell + " -Olj -Mhi -Pfile board.pcb >/dev/null", runs);
    const Timing ghostscript = best("cd " + dir.string()
        + " && gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pbmraw -r300 -sPAPERSIZE=letter -dFIXEDMEDIA"
          " -sOutputFile=vector.pbm vector.ps", runs);
    std::printf("%s board, %d items, best of %d runs\n", name, items, runs);
    printTiming("plotwell LaserJet 300 dpi (load, plot, PCL to file)", ours);
    printTiming("Ghostscript vector PostScript at 300 dpi", ghostscript);
    std::printf("ratio Ghostscript / plotwell, %s board: %.2f (CPU), %.2f (wall)\n", name,
                ghostscript.cpu / ours.cpu, ghostscript.wall / ours.wall);
    std::printf("\n");
    return ours;
}

} // namespace

int main(int argc, char** argv)
{
    const int items = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 3;
    // A directory of this run's own: runs at the same time must not overwrite each other's boards.
    std::string pattern = (fs::temp_directory_path() / "plot-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("plot_bench: work directory");
        return 1;
    }
    const fs::path dir = pattern;

    compareWithGhostscript(dir, "dense", items, BoardKind::dense, runs);
    const Timing ours = compareWithGhostscript(dir, "plain", items, BoardKind::plain, runs);

    // What each output writes, and how long it takes, beside the LaserJet page (plain board).
    auto bytes = [&](const std::vector<std::string>& names) {
        uintmax_t total = 0;
        for (const std::string& name : names) total += fs::file_size(dir / name);
        return total;
    };
    const uintmax_t laserBytes = bytes({"plotfile"});
    // Only the layers that hold figures get a file: files of an earlier run go first.
    for (int layer = 0; layer < 8; ++layer) fs::remove(dir / ("board-L" + std::to_string(layer) + ".gbr"));
    const Timing gerber = best("cd " + dir.string() + " && " + plotwell + " -Ogerber board.pcb >/dev/null", runs);
    std::vector<std::string> gerberFiles{"board.drl"};
    for (int layer = 0; layer < 8; ++layer)
        if (fs::exists(dir / ("board-L" + std::to_string(layer) + ".gbr"))) gerberFiles.push_back("board-L" + std::to_string(layer) + ".gbr");
    const uintmax_t gerberBytes = bytes(gerberFiles);
    const Timing pdf = best("cd " + dir.string() + " && " + plotwell + " -Opdf -Pfile board.pcb >/dev/null", runs);
    const uintmax_t pdfBytes = bytes({"plotfile"});
    std::printf("%-34s %9s %9s %12s %14s %14s\n", "output (plain board)", "CPU s", "wall s", "bytes", "CPU/LaserJet", "size/LaserJet");
    auto row = [&](const char* what, const Timing& t, uintmax_t size) {
        std::printf("%-34s %9.3f %9.3f %12ju %14.2f %14.2f\n", what, t.cpu, t.wall, size, t.cpu / ours.cpu,
                    double(size) / double(laserBytes));
    };
    row("LaserJet 300 dpi (PCL)", ours, laserBytes);
    row("Gerber and drill files", gerber, gerberBytes);
    row("PDF page", pdf, pdfBytes);
    std::printf("ratio PDF / LaserJet, plain board: %.2f (CPU), %.2f (wall)\n", pdf.cpu / ours.cpu, pdf.wall / ours.wall);

    // The plain board stays where gerber_size_bench looks for it, put there whole.
    const fs::path shared = fs::temp_directory_path() / "plot-bench";
    fs::create_directories(shared);
    fs::copy_file(dir / "board.pcb", dir / "board.copy");
    fs::rename(dir / "board.copy", shared / "board.pcb");
    fs::remove_all(dir);
    return 0;
}
