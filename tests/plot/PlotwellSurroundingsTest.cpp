// Plotwell under bad input and hostile surroundings, through the real program: memory that runs
// out, odd prologue files, a "plotfile" that cannot be replaced, links and odd files where the
// work file goes, ports that never answer, and figures and scales far beyond the page. Every run
// must end, say what went wrong, exit with status 1 on failure and lose no file of the user's.
#include "ChildProgram.h"
#include "Sanitizer.h"

#include "../platform/printer/PclDecoder.h"

#include <gtest/gtest.h>

#include <bit>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using test::ProgramRun;
using test::runProgram;

const std::string plotwell = CARVIX_BINARY_DIR "/src/plot/plotwell";
const std::string banner = "Plotwell -- printed-circuit-board plotter, version 1.0\n\r";
const std::string memoryStatus = "PLOTWELL: Insufficient memory for this mode\n";
const std::string portStatus = "PLOTWELL: I/O Port Error 0x01 (device not online?)\n";
constexpr int timeLimit = 60;  // seconds; every run here ends long before

const char* const oneVector = "vector {\n LEVEL 0\nposition 0 0 1000 0\n}\nQUIT\n";

class PlotwellSurroundings : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "plotwell-surroundings-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    fs::path at(const std::string& name) const { return dir_ / name; }
    void writeFile(const std::string& name, const std::string& text)
    {
        std::ofstream(at(name), std::ios::binary) << text;
    }
    std::string readFile(const std::string& name) const
    {
        std::ifstream in(at(name), std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    bool exists(const std::string& name) const { return fs::symlink_status(at(name)).type() != fs::file_type::not_found; }

    ProgramRun run(const std::vector<std::string>& args, const std::vector<std::string>& environment = {},
                   const std::string& program = plotwell)
    {
        std::vector<std::string> settings{"PLOTWELL_LPT1=" + at("lpt1.out").string()};
        settings.insert(settings.end(), environment.begin(), environment.end());
        return runProgram({.program = program, .args = args, .environment = settings, .directory = dir_.string()}, timeLimit);
    }
    // The program with its address space limited to `kilobytes`.
    ProgramRun runLimited(long kilobytes, const std::vector<std::string>& args)
    {
        return runProgram({.program = plotwell, .args = args, .directory = dir_.string(), .addressSpaceKb = kilobytes},
                          timeLimit);
    }

    fs::path dir_;
};

// ---- memory ----

TEST_F(PlotwellSurroundings, RunningOutOfMemoryIsReportedAndKeepsTheEarlierPlot)
{
    if (test::addressSanitizer) GTEST_SKIP() << "the address sanitizer cannot run in a limited address space";
    // A text of 20 million letters reads in, but its strokes do not fit in 200 MB.
    writeFile("text.pcb", "text {\nposition 100 100 50 0 \"" + std::string(20'000'000, 'E') + "\"\n}\nQUIT\n");
    // A board whose reading runs out of memory.
    std::string big;
    for (int i = 0; i < 3'000'000; ++i) big += "vector { position 1 2 3 4 }\n";
    writeFile("big.pcb", big + "QUIT\n");

    writeFile("plotfile", "an earlier plot");
    ProgramRun text = runLimited(200'000, {"-Olj", "-Pfile", "text.pcb"});
    EXPECT_FALSE(text.timedOut);
    EXPECT_EQ(text.status, 1) << text.out << text.err;
    EXPECT_EQ(text.out, banner + "Loading...\n\rDrawing...\n\r    Processing Layer 7.\n\r    Processing Layer 6.\n\r"
                                 "    Processing Layer 5.\n\r    Processing Layer 4.\n\r    Processing Layer 3.\n\r"
                                 "    Processing Layer 2.\n\r    Processing Layer 1.\n\r    Processing Layer 0.\n\r"
                        + memoryStatus);
    EXPECT_EQ(readFile("plotfile"), "an earlier plot");
    EXPECT_FALSE(exists("GRAFDRIV.GRF"));

    ProgramRun load = runLimited(60'000, {"-Ops", "-Pfile", "-L0", "big.pcb"});
    EXPECT_FALSE(load.timedOut);
    EXPECT_NE(load.status, -1) << "the run crashed";
    EXPECT_EQ(load.out.rfind(banner + "Loading...\n\rout of memory", 0), 0u) << load.out;
    EXPECT_EQ(load.out.find("Error loading"), std::string::npos) << load.out;
    if (load.status == 0) {
        EXPECT_EQ(readFile("plotfile").substr(0, 11), "%!PS-Adobe-");
    } else {
        EXPECT_EQ(load.status, 1);
        EXPECT_EQ(load.out.substr(load.out.size() - memoryStatus.size()), memoryStatus) << load.out;
        EXPECT_EQ(readFile("plotfile"), "an earlier plot");
    }
    EXPECT_FALSE(exists("GRAFDRIV.GRF"));
}

// ---- the PostScript prologue ----

TEST_F(PlotwellSurroundings, OnlyARegularPrologueOfBoundedSizeCounts)
{
    writeFile("b.pcb", oneVector);
    // A copy of the program with no prologue beside it: the current directory is the only place.
    fs::create_directory(at("bin"));
    fs::copy_file(plotwell, at("bin/plotwell"));
    const std::string lonely = at("bin/plotwell").string();

    const struct {
        const char* kind;
        void (*make)(const fs::path&);
    } cases[] = {
        {"directory", [](const fs::path& p) { fs::create_directory(p); }},
        {"FIFO without a writer", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"link to an endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"file of 2 MB", [](const fs::path& p) { std::ofstream(p) << std::string(2 << 20, '%'); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        c.make(at("gdhead.ps"));
        ProgramRun none = run({"-Ops", "-Pfile", "b.pcb"}, {}, lonely);
        EXPECT_FALSE(none.timedOut);
        EXPECT_EQ(none.status, 1);
        EXPECT_EQ(none.out, banner + "PLOTWELL: Postscript prologue not found\n");
        EXPECT_FALSE(exists("GRAFDRIV.GRF"));
        EXPECT_FALSE(exists("plotfile"));

        // The program's own prologue, the next place, is taken instead.
        ProgramRun next = run({"-Ops", "-Pfile", "b.pcb"});
        EXPECT_FALSE(next.timedOut);
        EXPECT_EQ(next.status, 0) << next.out;
        EXPECT_NE(readFile("plotfile").find("/gdpage {"), std::string::npos);
        fs::remove_all(at("gdhead.ps"));
        fs::remove(at("plotfile"));
    }
}

// ---- "plotfile" ----

TEST_F(PlotwellSurroundings, PlotfileThatCannotBeReplacedFailsTheRun)
{
    writeFile("b.pcb", oneVector);
    for (bool empty : {true, false}) {
        fs::create_directory(at("plotfile"));
        if (!empty) writeFile("plotfile/keep", "kept");
        ProgramRun r = run({"-Olj", "-Pfile", "b.pcb"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, banner + "Loading...\n\rDrawing...\n\r    Processing Layer 7.\n\r    Processing Layer 6.\n\r"
                                  "    Processing Layer 5.\n\r    Processing Layer 4.\n\r    Processing Layer 3.\n\r"
                                  "    Processing Layer 2.\n\r    Processing Layer 1.\n\r    Processing Layer 0.\n\r"
                                  "Done drawing.\n\rPrinting...\n\rUnable to write plotfile: Is a directory.\n\r");
        EXPECT_TRUE(fs::is_directory(at("plotfile")));
        if (!empty) {
            EXPECT_EQ(readFile("plotfile/keep"), "kept");
        }
        EXPECT_FALSE(exists("GRAFDRIV.GRF"));
        fs::remove_all(at("plotfile"));
    }
}

// ---- the work file ----

TEST_F(PlotwellSurroundings, WorkFileIsNeverOpenedThroughALinkOrOddFile)
{
    writeFile("b.pcb", oneVector);
    writeFile("victim", "the user's data");
    const struct {
        const char* kind;
        void (*make)(const fs::path& workFile, const fs::path& victim);
    } cases[] = {
        {"link to a file", [](const fs::path& w, const fs::path& v) { fs::create_symlink(v, w); }},
        {"dangling link", [](const fs::path& w, const fs::path& v) { fs::create_symlink(v.string() + ".new", w); }},
        {"directory", [](const fs::path& w, const fs::path&) { fs::create_directory(w); }},
        {"FIFO", [](const fs::path& w, const fs::path&) { ASSERT_EQ(mkfifo(w.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        c.make(at("GRAFDRIV.GRF"), at("victim"));
        ProgramRun r = run({"-Ofx", "-Pfile", "b.pcb"});
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, banner + "PLOTWELL: Error opening work file\n");
        EXPECT_EQ(readFile("victim"), "the user's data");
        EXPECT_FALSE(exists("victim.new"));
        EXPECT_TRUE(exists("GRAFDRIV.GRF"));  // not ours: left as it was
        EXPECT_FALSE(exists("plotfile"));
        fs::remove_all(at("GRAFDRIV.GRF"));
    }

    // A stale work file of an earlier run is replaced, and no work file stays after a port run.
    writeFile("GRAFDRIV.GRF", "stale");
    ProgramRun port = run({"-Ofx", "b.pcb"});
    EXPECT_EQ(port.status, 0) << port.out;
    EXPECT_EQ(readFile("lpt1.out").substr(0, 2), "\x1b@");
    EXPECT_FALSE(exists("GRAFDRIV.GRF"));
}

TEST_F(PlotwellSurroundings, BoardNamedAsTheWorkFileIsRefusedBeforeAnythingIsWritten)
{
    writeFile("GRAFDRIV.GRF", oneVector);
    fs::create_directory(at("sub"));
    fs::create_hard_link(at("GRAFDRIV.GRF"), at("sub/board.pcb"));
    for (const std::string& name : std::vector<std::string>{"GRAFDRIV.GRF", "./GRAFDRIV.GRF", "sub/board.pcb", at("GRAFDRIV.GRF").string()}) {
        ProgramRun r = run({"-Ofx", "-Pfile", name});
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_EQ(r.out, banner + "Board file is the printer's work file: " + name + ".\n\r");
        EXPECT_EQ(readFile("GRAFDRIV.GRF"), oneVector) << name;
        EXPECT_FALSE(exists("plotfile"));
    }
}

// ---- ports ----

TEST_F(PlotwellSurroundings, PortsThatAreNotThereOrNeverAnswerGiveThePortError)
{
    writeFile("b.pcb", oneVector);
    ASSERT_EQ(mkfifo(at("fifo").c_str(), 0600), 0);
    fs::create_symlink(at("nowhere/lp"), at("dangling"));
    fs::create_symlink("/dev", at("devices"));
    const std::string missing = "carvix-test-no-printer";
    ASSERT_FALSE(fs::exists("/dev/" + missing));
    const std::string ports[] = {
        at("fifo").string(),                   // no reader
        at("dangling").string(),               // a link to nothing
        "/dev//" + missing,                    // the device directory, spelled oddly
        "/tmp/../dev/" + missing,
        at("devices").string() + "/" + missing,  // ... or through a link
    };
    for (const std::string& port : ports) {
        ProgramRun r = run({"-Olj", "b.pcb"}, {"PLOTWELL_LPT1=" + port});
        EXPECT_FALSE(r.timedOut) << port;
        EXPECT_EQ(r.status, 1) << port;
        EXPECT_EQ(r.out.substr(r.out.size() - portStatus.size()), portStatus) << port << r.out;
        EXPECT_EQ(r.out.find("Done.\n\r"), std::string::npos) << port;
        EXPECT_FALSE(exists("GRAFDRIV.GRF")) << port;
    }
    EXPECT_FALSE(fs::exists("/dev/" + missing));
    EXPECT_FALSE(exists("nowhere"));
    EXPECT_TRUE(fs::is_fifo(at("fifo")));
}

TEST_F(PlotwellSurroundings, PortThatStopsTakingDataGivesUp)
{
    // A reader that never reads: the pipe takes 64 KB and then no more. A page of solid ink on
    // the 9-pin printer at its finest resolution is far more than that.
    writeFile("ink.pcb", "pin {\nposition 5000 4000 32000 32000 0\n}\nQUIT\n");
    ASSERT_EQ(mkfifo(at("fifo").c_str(), 0600), 0);
    const int reader = ::open(at("fifo").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ProgramRun r = run({"-Ofx", "-Mhi", "ink.pcb"}, {"PLOTWELL_LPT1=" + at("fifo").string()});
    ::close(reader);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out.substr(r.out.size() - portStatus.size()), portStatus) << r.out;
    EXPECT_FALSE(exists("GRAFDRIV.GRF"));
}

// ---- extreme values ----

TEST_F(PlotwellSurroundings, UnusableWidthAndRadiusScalesAreRefused)
{
    writeFile("b.pcb", oneVector);
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"-T", "1e39"}, "Invalid width scale: 1e39.\n\r"},  // beyond a 32-bit float: infinite
        {{"-T1e9"}, "Invalid width scale: 1e9.\n\r"},
        {{"-T-3000000000"}, "Invalid width scale: -3000000000.\n\r"},
        {{"-R-1e300"}, "Invalid radius scale: -1e300.\n\r"},
        {{"-R2147483648"}, "Invalid radius scale: 2147483648.\n\r"},
        {{"-R1000.5"}, "Invalid radius scale: 1000.5.\n\r"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"-Olj", "-Pfile"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back("b.pcb");
        ProgramRun r = run(args);
        EXPECT_EQ(r.status, 1) << c.out;
        EXPECT_EQ(r.out, banner + c.out);
        EXPECT_FALSE(exists("GRAFDRIV.GRF"));
        EXPECT_FALSE(exists("plotfile"));
    }
}

// The page of a LaserJet job at 75 dpi, one byte per dot.
struct InkPage {
    int width = 0, height = 0;
    std::vector<uint8_t> dots;
    long ink() const { return std::count(dots.begin(), dots.end(), 1); }
    bool at(int x, int y) const { return dots[size_t(y) * width + x] != 0; }
};

InkPage decodeLaserJetPage(const std::string& job, int width, int height)
{
    const printer::test::PclPage page = printer::test::decodePcl(job);
    EXPECT_EQ(page.error, "");
    InkPage ink{width, height, std::vector<uint8_t>(size_t(width) * height, 0)};
    for (const auto& [row, bytes] : page.rows)
        for (size_t i = 0; i < bytes.size(); ++i)
            for (int bit = 0; bit < 8; ++bit)
                if ((bytes[i] & (0x80 >> bit)) && row < height && int(i * 8) + bit < width)
                    ink.dots[size_t(row) * width + i * 8 + bit] = 1;
    return ink;
}

TEST_F(PlotwellSurroundings, FiguresFarBeyondThePageArePlottedInBoundedTime)
{
    // Each case must finish in a few seconds and, in the sanitizer build, without any undefined
    // arithmetic (which ends the program there).
    const struct {
        const char* what;
        std::string board;
        std::vector<std::string> options;
    } cases[] = {
        {"trace of width 32767 at scale 1000",
         "trace {\nposition 0 0 30 20\nwidth 32767\n}\nQUIT\n", {"-S1000"}},
        {"long trace of width 32767 at scale 1000",
         "trace {\nposition -30000 -30000 30000 30000\nwidth 32767\n}\nQUIT\n", {"-S1000"}},
        {"pin of diameter 32767 at scale 300", "pin {\nposition 10 10 32767 32767 32767\n}\nQUIT\n", {"-S300"}},
        {"conic of radius 32767 at scale 1000", "conic {\nposition 5 5 32767\n}\nQUIT\n", {"-S1000"}},
        {"text of 70000 letters at size 32767",
         "text {\nposition 0 0 32767 1 \"" + std::string(70000, 'W') + "\"\n}\nQUIT\n", {}},
        {"largest width and radius scales at the largest scale",
         "trace {\nposition 1 1 9 9\nwidth 32767\n}\npin {\nposition 3 3 32767 32767 100\n}\nQUIT\n",
         {"-S1000", "-T1000", "-R-1000"}},
    };
    for (const auto& c : cases) {
        writeFile("big.pcb", c.board);
        for (const char* device : {"-Olj", "-Ofx"}) {
            std::vector<std::string> args{device, "-Mhi", "-Pfile"};
            args.insert(args.end(), c.options.begin(), c.options.end());
            args.push_back("big.pcb");
            ProgramRun r = run(args);
            EXPECT_FALSE(r.timedOut) << c.what;
            EXPECT_EQ(r.status, 0) << c.what << " " << device << "\n" << r.out << r.err;
            EXPECT_EQ(r.out.substr(r.out.size() - 7), "Done.\n\r") << c.what;
        }
    }
}

TEST_F(PlotwellSurroundings, FigureLargerThanThePageIsCutToIt)
{
    // At scale 300 a pin of diameter 30000 is a disc 750 000 dots across at 75 dpi: the page is
    // solid ink but for the pin's hole, 2 board units or 50 dots across, around the pin's centre
    // at 75 x 10 / 3 = 250 dots from the left and from the bottom edge.
    writeFile("pin.pcb", "pin {\nposition 10 10 30000 30000 2\n}\nQUIT\n");
    ProgramRun r = run({"-Olj", "-Mlo", "-Pfile", "-S300", "pin.pcb"});
    ASSERT_EQ(r.status, 0) << r.out;
    // The LaserJet page at 75 dpi on letter paper: 10.4 x 8 inches.
    const InkPage page = decodeLaserJetPage(readFile("plotfile"), 780, 600);
    const double hole = 3.14159 * 25 * 25;
    EXPECT_NEAR(double(780L * 600 - page.ink()), hole, hole * 0.1);
    EXPECT_FALSE(page.at(250, 599 - 250));
    EXPECT_TRUE(page.at(250 + 27, 599 - 250));
    EXPECT_TRUE(page.at(0, 0));
    EXPECT_TRUE(page.at(779, 599));
}

} // namespace
