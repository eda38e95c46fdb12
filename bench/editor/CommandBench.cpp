// The editor's long commands, timed as a user meets them, under input scripts in the headless
// editor: LOAD PCB of a board of 100 000 items with its redraw, beside Plotwell reading the same
// file, and the same for a board of 1 000 000 items spread over the whole board (a fifth of them
// in the first view); BLOCK MOVE of 10 000 items, and its undo (Ctrl+Z, with the redraw of the
// view) beside it. Each figure is the run with the command less the same run without it, best of
// seven (the runs compared taking turns, after one run of each not counted), in wall time and in
// the processor time of the programs run (which a machine shared with other work disturbs far less).
// Seven, because this machine's speed swings by a third from one run to the next: the best of
// seven meets each program's fast runs where three often did not.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The processor time of every finished child so far, user and system.
double childCpu()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto secs = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return secs(usage.ru_utime) + secs(usage.ru_stime);
}

struct Took {
    double wall = 1e9, cpu = 1e9;
    Took operator-(const Took& other) const { return {wall - other.wall, cpu - other.cpu}; }
};

Took once(const std::string& command)
{
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = childCpu();
    if (std::system(command.c_str()) < 0) return {-1, -1};
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), childCpu() - cpuStart};
}

// The best of `rounds` runs of each command, wall and processor time each on its own, after one run
// of each not counted; the commands take turns, the first of each round changing from round to
// round, so that a change in the machine's speed meets them all alike.
std::vector<Took> timedTogether(const std::vector<std::string>& commands)
{
    for (const std::string& command : commands) (void)once(command);
    std::vector<Took> best(commands.size());
    constexpr std::size_t rounds = 7;
    for (std::size_t round = 0; round < rounds; ++round) {
        for (std::size_t turn = 0; turn < commands.size(); ++turn) {
            const std::size_t which = (round + turn) % commands.size();
            const Took took = once(commands[which]);
            best[which].wall = std::min(best[which].wall, took.wall);
            best[which].cpu = std::min(best[which].cpu, took.cpu);
        }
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

// Items like a dense real board's, spread over the whole board on all eight layers: pins with three
// traces each, a few vectors and labels.
void writeSpreadBoard(const fs::path& file, int count)
{
    std::ofstream out(file, std::ios::binary);
    std::mt19937 random(12345);
    auto within = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int i = 0; i < count; ++i) {
        const int x = within(200, 10800), y = within(200, 7800), layer = i % 8;
        const int x2 = std::clamp(x + within(-300, 300), 0, 11000), y2 = std::clamp(y + within(-300, 300), 0, 8000);
        switch (i % 10) {
        case 0: case 1: out << "pin { LEVEL " << layer << " position " << x << " " << y << " 60 60 30 }\r\n"; break;
        case 8: out << "vector { LEVEL " << layer << " position " << x << " " << y << " " << x2 << " " << y2 << " }\r\n"; break;
        case 9:
            if (i % 100 == 9) {
                out << "text { LEVEL " << layer << " position " << x << " " << y << " 60 0 \"U12\" }\r\n";
                break;
            }
            [[fallthrough]];
        default: out << "trace { LEVEL " << layer << " position " << x << " " << y << " " << x2 << " " << y2 << " width 12 }\r\n"; break;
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

// The command that runs the headless editor under the script (written to a file of its own, so
// that commands made earlier still run their own scripts).
std::string editor(const fs::path& dir, const std::string& script)
{
    static int scripts = 0;
    const std::string name = "script" + std::to_string(++scripts) + ".txt";
    std::ofstream(dir / name) << script;
    return "cd " + dir.string() + " && CARVIX_VIDEO=headless CARVIX_DRIVES=C=" + dir.string() +
           " CARVIX_SCRIPT=" + name + " " CARVIX_BINARY_DIR "/src/editor/carvix > /dev/null 2>&1";
}

}  // namespace

int main()
{
    const fs::path dir = fs::temp_directory_path() / ("carvix_command_bench_" + std::to_string(getpid()));
    fs::create_directories(dir);
    writeBoard(dir / "BIG.PCB", 100000);
    writeBoard(dir / "TENK.PCB", 10000);

    writeSpreadBoard(dir / "MILLION.PCB", 1000000);

    // The goal (within 2x of Plotwell) is set for the board of 1 000 000 items; the board of 100 000
    // items all in the first view is the hardest case for the redraw, shown beside it.
    const struct {
        const char* file;
        const char* name;
        const char* goal;
    } boards[] = {{"BIG.PCB", "100000 items", "- (all in view)"},
                  {"MILLION.PCB", "1000000 items spread over the board", "<= 2x"}};
    Took start;
    for (const auto& board : boards) {
        // The editor started alone, the load, and Plotwell reading the same file, in turns.
        const std::vector<Took> took = timedTogether(
            {editor(dir, startScript), editor(dir, loadScript(board.file)),
             "cd " + dir.string() + " && " CARVIX_BINARY_DIR "/src/plot/plotwell -OPS -Pfile -L0 " + board.file +
                 " > /dev/null 2>&1"});
        start = took[0];
        const Took load = took[1] - start;
        const Took plot = took[2];
        std::printf("LOAD PCB of %s with redraw: %.3f s (%.3f s processor); Plotwell reading the same file (no layer "
                    "plotted): %.3f s (%.3f s); ratio %.1f (%.1f)\n",
                    board.name, load.wall, load.cpu, plot.wall, plot.cpu, load.wall / plot.wall, load.cpu / plot.cpu);
        std::printf("summary|LOAD PCB of %s with its redraw against Plotwell reading it (wall)|%s|%.1fx\n",
                    board.name, board.goal, load.wall / plot.wall);
        std::printf("summary|LOAD PCB of %s with its redraw against Plotwell reading it (processor time)|%s|%.1fx\n",
                    board.name, board.goal, load.cpu / plot.cpu);
    }

    // BLOCK MOVE over the whole first view, from its middle 100 units to the right.
    const std::string blockMove = loadScript("TENK.PCB") +
        "move 190 8\nwait 4\nmove 180 80\nwait 4\nclick 180 80\nwait 4\n"
        "click 52 280\nwait 4\nclick 433 32\nwait 4\nclick 242 156\nwait 4\nclick 252 156\nwait 4\n";
    const std::vector<Took> edits = timedTogether({editor(dir, loadScript("TENK.PCB")), editor(dir, blockMove),
                                                   editor(dir, blockMove + "key CTRL+Z\nwait 4\n")});
    // In processor time: a command of a few tens of milliseconds is lost in the wall time's swings.
    const double loaded = edits[0].cpu, moved = edits[1].cpu - loaded, undone = edits[2].cpu - edits[1].cpu;
    std::printf("BLOCK MOVE of 10000 items: %.3f s processor (loading them: %.3f s)\n", moved, loaded - start.cpu);
    // The move is found as the difference of two whole runs; below a few milliseconds that difference
    // is the runs' own spread, and a ratio to it would mean nothing.
    if (moved < 0.005) {
        std::printf("Undo of that BLOCK MOVE: %.3f s processor; the move is within the runs' spread, no ratio\n", undone);
        std::printf("summary|Undo of a BLOCK MOVE of 10000 items against the move (processor time)|-|move within the spread\n");
    } else {
        std::printf("Undo of that BLOCK MOVE: %.3f s processor; ratio to the move %.2f\n", undone, undone / moved);
        std::printf("summary|Undo of a BLOCK MOVE of 10000 items against the move (processor time)|-|%.2fx\n", undone / moved);
    }

    fs::remove_all(dir);
    return 0;
}
