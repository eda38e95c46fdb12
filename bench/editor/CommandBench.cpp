// The editor's long commands, timed as a user meets them, under input scripts in the headless
// editor: LOAD PCB of a board of 100 000 items with its redraw, beside Plotwell reading the same
// file; BLOCK MOVE of 10 000 items, and its undo (Ctrl+Z, with the redraw of the view) beside it.
// Each figure is the run with the command less the same run
// without it, best of three.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

double seconds(const std::string& command)
{
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) < 0) return -1;
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (took < best) best = took;
    }
    return best;
}

// Items spread over the area the first view shows, (4000, 4000) to (8000, 8000), wholly inside it: vectors,
// traces, pins and texts in turn on layers 0 to 7.
void writeBoard(const fs::path& file, int count)
{
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < count; ++i) {
        const int x = 4200 + (i * 37) % 3500, y = 4200 + (i * 53) % 3500, layer = i % 8;
        switch (i % 4) {
        case 0: out << "vector { LEVEL " << layer << " position " << x << " " << y << " " << x + 100 << " " << y << " }\r\n"; break;
        case 1: out << "trace { LEVEL " << layer << " position " << x << " " << y << " " << x << " " << y + 100 << " width 12 }\r\n"; break;
        case 2: out << "pin { LEVEL " << layer << " position " << x << " " << y << " 60 60 30 }\r\n"; break;
        default: out << "text { LEVEL " << layer << " position " << x << " " << y << " 50 0 \"U" << i % 100 << "\" }\r\n"; break;
        }
    }
    out << "QUIT\r\n";
}

const char* const startScript = "click 269 127\nwait 4\nclick 465 247\nwait 4\n";

// LOAD PCB of the file through the browser's name field.
std::string loadScript(const std::string& name)
{
    return std::string(startScript) +
           "move 36 8\nwait 4\nmove 26 24\nwait 4\nclick 26 24\nwait 4\n"
           "click 359 144\nwait 4\ntype " + name + "\nkey ENTER\nwait 4\nclick 382 217\nwait 4\n";
}

std::string editor(const fs::path& dir, const std::string& script)
{
    std::ofstream(dir / "script.txt") << script;
    return "cd " + dir.string() + " && CARVIX_VIDEO=headless CARVIX_DRIVES=C=" + dir.string() +
           " CARVIX_SCRIPT=script.txt " CARVIX_BINARY_DIR "/src/editor/carvix > /dev/null 2>&1";
}

}  // namespace

int main()
{
    const fs::path dir = fs::temp_directory_path() / ("carvix_command_bench_" + std::to_string(getpid()));
    fs::create_directories(dir);
    writeBoard(dir / "BIG.PCB", 100000);
    writeBoard(dir / "TENK.PCB", 10000);

    const double start = seconds(editor(dir, startScript));
    const double load = seconds(editor(dir, loadScript("BIG.PCB"))) - start;
    const double plot = seconds("cd " + dir.string() + " && " CARVIX_BINARY_DIR "/src/plot/plotwell -OPS -Pfile -L0 BIG.PCB > /dev/null 2>&1");
    std::printf("LOAD PCB of 100000 items with redraw: %.3f s; Plotwell reading the same file (no layer plotted): %.3f s; ratio %.1f\n",
                load, plot, plot > 0 ? load / plot : 0.0);
    std::printf("summary|LOAD PCB of 100000 items with its redraw against Plotwell reading it|<= 2x|%.1fx\n",
                plot > 0 ? load / plot : 0.0);

    const double loaded = seconds(editor(dir, loadScript("TENK.PCB")));
    // BLOCK MOVE over the whole first view, from its middle 100 units to the right.
    const std::string blockMove = loadScript("TENK.PCB") +
        "move 190 8\nwait 4\nmove 180 80\nwait 4\nclick 180 80\nwait 4\n"
        "click 52 280\nwait 4\nclick 433 32\nwait 4\nclick 242 156\nwait 4\nclick 252 156\nwait 4\n";
    const double moved = seconds(editor(dir, blockMove)) - loaded;
    std::printf("BLOCK MOVE of 10000 items: %.3f s (loading them: %.3f s)\n", moved, loaded - start);
    const double undone = seconds(editor(dir, blockMove + "key CTRL+Z\nwait 4\n")) - loaded - moved;
    std::printf("Undo of that BLOCK MOVE: %.3f s; ratio to the move %.2f\n", undone, moved > 0 ? undone / moved : 0.0);
    std::printf("summary|Undo of a BLOCK MOVE of 10000 items against the move|-|%.2fx\n", moved > 0 ? undone / moved : 0.0);

    fs::remove_all(dir);
    return 0;
}
