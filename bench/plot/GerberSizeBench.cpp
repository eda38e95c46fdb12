// The size of Plotwell's Gerber files against the same figures written as tightly as modal Gerber
// allows: every coordinate that did not change, every repeated code and every move to where the
// pen already is left out, with no attributes or comments. Run on the 100 000-item board that
// plot_bench writes (or any board file); a second Plotwell (an older build) may be measured beside.
// Usage: gerber_size_bench [board file] [older plotwell]
#include "board/ItemList.h"
#include "plot/BoardLoad.h"
#include "plot/VectorPlot.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

using board::ItemList;
using plot::InchPoint;
using plot::VectorScale;
using plot::VectorSink;
using plot::loadPlotBoard;
using plot::plotVectorLayer;

namespace fs = std::filesystem;

namespace {

// The tightest modal writing of a layer's figures; only its length is kept.
class ModalSize final : public VectorSink {
public:
    void stroke(InchPoint from, InchPoint to, double width) override
    {
        select(width > 0 ? width : 0.004);
        long long x1 = micro(from.x), y1 = micro(from.y), x2 = micro(to.x), y2 = micro(to.y);
        if (x_ == x2 && y_ == y2) std::swap(x1, x2), std::swap(y1, y2);
        mode("G01");
        if (!(x_ == x1 && y_ == y1)) operation(x1, y1, 3);
        operation(x2, y2, 3);
    }
    void disc(InchPoint centre, double diameter, bool hole) override
    {
        if (hole) return;
        select(diameter);
        operation(micro(centre.x), micro(centre.y), 3);
    }
    void circle(InchPoint centre, double radius) override
    {
        select(0.004);
        const long long r = micro(radius);
        if (!(x_ == micro(centre.x) + r && y_ == micro(centre.y))) operation(micro(centre.x) + r, micro(centre.y), 3);
        mode("G03");
        bytes += digits(-r) + 1 + 2 + 5;  // I-rJ0D01*\n
    }
    bool empty() const { return apertures_.empty(); }
    // The file: format and unit, the apertures, the figures and the end.
    size_t total() const { return 13 + 8 + apertures_.size() * 21 + bytes + 5; }

    size_t bytes = 0;

private:
    static long long micro(double inches) { return std::llround(inches * 1e6); }
    static size_t digits(long long v) { return std::to_string(v).size(); }
    void select(double size)
    {
        const long long key = micro(size);
        auto [it, added] = apertures_.try_emplace(key, 10 + int(apertures_.size()));
        if (it->second != aperture_) bytes += 2 + digits(it->second) + 2, aperture_ = it->second;
    }
    void mode(const char* code)
    {
        if (mode_ != code) bytes += 5, mode_ = code;
    }
    void operation(long long x, long long y, size_t code)
    {
        const bool sameX = x_ == x, sameY = y_ == y;
        if (!sameX || sameY) bytes += 1 + digits(x);
        if (!sameY) bytes += 1 + digits(y);
        bytes += code + 2;
        x_ = x, y_ = y;
    }

    std::map<long long, int> apertures_;
    int aperture_ = -1;
    std::string mode_;
    std::optional<long long> x_, y_;
};

uintmax_t gerberBytes(const fs::path& dir)
{
    uintmax_t total = 0;
    for (int layer = 0; layer < 8; ++layer) {
        const fs::path file = dir / ("board-L" + std::to_string(layer) + ".gbr");
        if (fs::exists(file)) total += fs::file_size(file);
    }
    return total;
}

uintmax_t plotGerber(const std::string& plotwell, const fs::path& board, const fs::path& dir)
{
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string command = "cd '" + dir.string() + "' && '" + plotwell + "' -Ogerber '" + fs::absolute(board).string() + "' >/dev/null";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        std::exit(1);
    }
    return gerberBytes(dir);
}

} // namespace

int main(int argc, char** argv)
{
    const fs::path board = argc > 1 ? argv[1] : (fs::temp_directory_path() / "plot-bench" / "board.pcb").string();
    if (!fs::exists(board)) {
        std::fprintf(stderr, "no board %s (run plot_bench first, or name one)\n", board.c_str());
        return 1;
    }
    ItemList items;
    std::FILE* quiet = std::fopen("/dev/null", "w");
    loadPlotBoard(board.string(), items, quiet);
    std::fclose(quiet);
    size_t modal = 0;
    for (int layer = 0; layer < 8; ++layer) {
        ModalSize size;
        plotVectorLayer(items, layer, VectorScale{}, size);
        if (!size.empty()) modal += size.total();
    }

    const fs::path work = fs::temp_directory_path() / "gerber-size-bench";
    const uintmax_t ours = plotGerber(CARVIX_BINARY_DIR "/src/plot/plotwell", board, work / "now");
    std::printf("%s\n%-40s %12s %8s\n", board.c_str(), "Gerber layer files", "bytes", "ratio");
    std::printf("%-40s %12zu %8.2f\n", "the same figures, tightest modal", modal, 1.0);
    std::printf("%-40s %12ju %8.2f\n", "plotwell", ours, double(ours) / double(modal));
    std::printf("summary|Gerber size of the plot board against the same figures written modally|<= 1.1x|%.2fx\n",
                double(ours) / double(modal));
    if (argc > 2) {
        const uintmax_t older = plotGerber(argv[2], board, work / "older");
        std::printf("%-40s %12ju %8.2f\n", argv[2], older, double(older) / double(modal));
    }
    fs::remove_all(work);
    return 0;
}
