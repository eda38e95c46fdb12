// Runs the real plotwell program on board files in a temporary directory.
#include "ChildProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using test::ProgramRun;
using test::runProgram;

// Adjacent string literals join, so this is the built program's path under the build directory.
const std::string plotwell = CARVIX_BINARY_DIR "/src/plot/plotwell";
// Every line the program prints ends in newline then carriage return, and each expected output
// below starts with this banner.
const std::string banner = "Plotwell -- printed-circuit-board plotter, version 1.0\n\r";

// Each test gets a fresh temporary directory that is also the program's working directory, so the
// relative names the program writes (plotfile, GRAFDRIV.GRF, lpt1.out) land there and can be
// checked by name.
class Plotwell : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "plotwell-test-XXXXXX").string();
        // mkdtemp rewrites the trailing Xs in place, which is why it is given the string's own
        // writable buffer.
        dir_ = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(dir_); }

    void writeFile(const std::string& name, const std::string& text)
    {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    std::string readFile(const std::string& name)
    {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    bool exists(const std::string& name) { return fs::exists(dir_ / name); }

    ProgramRun run(const std::vector<std::string>& args)
    {
        // PLOTWELL_LPT1 sends the lpt1 port to a file in the test directory, so a run to the
        // default port leaves its job in lpt1.out.
        return runProgram({.program = plotwell, .args = args, .environment = {"PLOTWELL_LPT1=" + (dir_ / "lpt1.out").string()},
                           .directory = dir_.string()});
    }

    // The output of a run that succeeds, with one line per layer in the order given: "31" gives
    // layer 3, then layer 1, then the closing lines.
    static std::string progress(const std::string& layers)
    {
        std::string text = "Loading...\n\rDrawing...\n\r";
        for (char layer : layers) text += std::string("    Processing Layer ") + layer + ".\n\r";
        return text + "Done drawing.\n\rPrinting...\n\rDone.\n\r";
    }

    fs::path dir_;
};

// One vector on level 0 from (0,0) to (1000,0), ended by QUIT.
const char* const oneVector = "vector {\n LEVEL 0\nposition 0 0 1000 0\n}\nQUIT\n";

TEST_F(Plotwell, NoArgumentsPrintsTheUsage)
{
    ProgramRun r = run({});
    EXPECT_EQ(r.status, 1);
    // Two usage lines end in carriage return then newline, unlike the rest, and the comparison is
    // exact, so they must stay that way.
    EXPECT_EQ(r.out, banner
        + "Usage:\n\r"
          "  PLOTWELL [ options ] file\n\r"
          "    -Odevice  device = FX,LQ,LJ,PS\n\r"
          "    -Xnumber  X origin offset\n\r"
          "    -Ynumber  Y origin offset\n\r"
          "    -Mmode    mode = lo, med, or hi\r\n"
          "    -Pport    port = lpt1,lpt2,com1,com2,file\r\n"
          "    -Sscale   plotting scale\n\r"
          "    -Rscale   radius plotting scale\n\r"
          "    -Tscale   width plotting scale\n\r"
          "    -Lnumber  layer numbers to plot\n\r"
          "    -Ogerber  Gerber file per layer and drill file, named after the board\n\r"
          "    -Opdf     vector PDF page to the port or plotfile (-M is ignored)\n\r"
          "    -Froles   Gerber set by layer role, as 1:top,2:bottom,0:silktop,7:outline\n\r");
    EXPECT_EQ(r.err, "");
}

TEST_F(Plotwell, BadOptionValuesEndTheRun)
{
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"-Ofx", "-Oxy", "b.pcb"}, "Unknown Output Device: xy.\n\r"},
        {{"-Mmax", "-Oxy", "b.pcb"}, "Unknown Resolution: max.\n\r"},  // before any later option
        {{"-O", "LJ", "-P", "lpt3", "b.pcb"}, "Unknown Output Port: lpt3.\n\r"},
        {{"-Mhi", "b.pcb"}, "No output device specified.\n\r"},
        {{"-Olj", "-S0", "b.pcb"}, "Invalid plotting scale: 0.\n\r"},
        {{"-Olj", "-Sabc", "b.pcb"}, "Invalid plotting scale: abc.\n\r"},
        {{"-Olj", "-S2000", "b.pcb"}, "Invalid plotting scale: 2000.\n\r"},
        {{"-Olj", "-S-1", "b.pcb"}, "Invalid plotting scale: -1.\n\r"},
        {{"-Olj", "-S0x10", "b.pcb"}, "Invalid plotting scale: 0x10.\n\r"},  // decimal numbers only
        {{"-Olj", "-Sinf", "b.pcb"}, "Invalid plotting scale: inf.\n\r"},
        // A fabrication file is made at the board's true size; the origin may still move.
        {{"-Ogerber", "-S2", "b.pcb"}, "Gerber output is made at scale 1.\n\r"},
        {{"-Ogerber", "-X100", "-T0.5", "b.pcb"}, "Gerber output is made at scale 1.\n\r"},
        {{"-Ogerber", "-R3", "-F1:top", "b.pcb"}, "Gerber output is made at scale 1.\n\r"},
        // Layer roles are refused whole, whatever the device, before anything is written.
        {{"-Ogerber", "-F1:top,1:bottom", "b.pcb"}, "Invalid layer roles 1:top,1:bottom: layer 1 is named twice.\n\r"},
        {{"-Ogerber", "-F1:top,2:top", "b.pcb"}, "Invalid layer roles 1:top,2:top: a second top layer (2).\n\r"},
        {{"-Ogerber", "-F1:top,2:inner", "b.pcb"},
         "Invalid layer roles 1:top,2:inner: inner layers need both a top and a bottom layer.\n\r"},
        {{"-Ogerber", "-F0:silk", "b.pcb"},
         "Invalid layer roles 0:silk: unknown role \"silk\" (top, bottom, inner, silktop, silkbottom or outline).\n\r"},
    };
    writeFile("b.pcb", oneVector);
    // A refused option must end the run before anything is written: no work file, no port output
    // and no Gerber file may appear.
    for (const auto& c : cases) {
        ProgramRun r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.out;
        EXPECT_EQ(r.out, banner + c.out);
        EXPECT_FALSE(exists("GRAFDRIV.GRF")) << c.out;
        EXPECT_FALSE(exists("lpt1.out")) << c.out;
        EXPECT_FALSE(exists("b-L0.gbr")) << c.out;
        EXPECT_FALSE(exists("b.gtl")) << c.out;
    }
}

TEST_F(Plotwell, FilePortLeavesThePrintInPlotfile)
{
    writeFile("b.pcb", oneVector);
    writeFile("plotfile", "an older plot");
    // The unknown -q is reported on stderr, yet the run goes on; -oLj still selects the LaserJet,
    // and -L 13 selects layers 1 and 3, which are processed 3 first.
    ProgramRun r = run({"-q", "-oLj", "-Pfile", "-L", "13", "b.pcb"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "get command line option: Invalid argument\n");
    EXPECT_EQ(r.out, banner + progress("31"));
    EXPECT_FALSE(exists("GRAFDRIV.GRF"));
    const std::string plot = readFile("plotfile");
    EXPECT_EQ(plot.substr(0, 2), "\x1b" "E");  // a fresh PCL job, not the old file
    EXPECT_FALSE(exists("lpt1.out"));
}

TEST_F(Plotwell, PrinterPortGetsTheJob)
{
    writeFile("b.pcb", oneVector);
    // Only layer 0 appears in the expected progress.
    ProgramRun r = run({"-OLJ", "-L2", "-L0", "b.pcb"});  // a later -L replaces an earlier one
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, banner + progress("0"));
    EXPECT_EQ(readFile("lpt1.out").substr(0, 2), "\x1b" "E");  // the PCL job
    EXPECT_FALSE(exists("GRAFDRIV.GRF"));  // the work file goes once the port has the job
    EXPECT_FALSE(exists("plotfile"));
}

TEST_F(Plotwell, UnwritablePortFailsWithItsStatus)
{
    writeFile("b.pcb", oneVector);
    // runProgram is called directly here, so only PLOTWELL_COM2 is set, and it names a file in a
    // directory that does not exist; only the start and end of the message are checked, since the
    // status digits after 0x are not fixed here.
    ProgramRun r = runProgram({.program = plotwell, .args = {"-OLJ", "-Pcom2", "b.pcb"},
                              .environment = {"PLOTWELL_COM2=/nonexistent-dir/port"}, .directory = dir_.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("PLOTWELL: I/O Port Error 0x"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" (device not online?)\n"), std::string::npos) << r.out;
}

TEST_F(Plotwell, BoardProblemsStillPrintAPage)
{
    // The last argument is the file name, even when it is an option too (-L0 selects layer 0).
    ProgramRun noFile = run({"-Olj", "-Pfile", "-L0"});
    EXPECT_EQ(noFile.status, 0);
    // The open failure falls between "Loading..." and "Drawing...", so the expected text is the
    // usual progress with its leading "Loading...\n\r" cut off; the run still ends with status 0.
    EXPECT_EQ(noFile.out, banner + "Loading...\n\rUnable to open: -L0.\n\r"
        + progress("0").substr(std::string("Loading...\n\r").size()));
    EXPECT_TRUE(exists("plotfile"));

    writeFile("nq.pcb", "vector { position 1 2 3 4 }\n");
    ProgramRun noQuit = run({"-Olj", "-Pfile", "-L0", "nq.pcb"});
    EXPECT_EQ(noQuit.status, 0);
    // A board with no QUIT gives a load error, yet layer 0 is still drawn and printed.
    EXPECT_EQ(noQuit.out, banner + "Loading...\n\rUnknown token .\nError loading nq.pcb.\n\r"
        + "Drawing...\n\r    Processing Layer 0.\n\rDone drawing.\n\rPrinting...\n\rDone.\n\r");

    writeFile("brackets.pcb", "trace { LEVEL 1 XORG\nvector { LEVEL 1 }\nQUIT\n");
    ProgramRun brackets = run({"-Olj", "-Pfile", "-L1", "brackets.pcb"});
    // No line end follows "Right Bracket missing.", so "Drawing..." runs straight on from it; the
    // status is not checked here.
    EXPECT_EQ(brackets.out, banner + "Loading...\n\rRight Bracket missing."
        + "Drawing...\n\r    Processing Layer 1.\n\rDone drawing.\n\rPrinting...\n\rDone.\n\r");
}

TEST_F(Plotwell, ScannerFaultEndsTheRun)
{
    // A 600-digit number is more than the scanner's input buffer holds, so the scanner's own
    // message goes to stderr and the run ends with status 1 before any plotfile is written.
    writeFile("long.pcb", "vector { position " + std::string(600, '7') + " }\nQUIT\n");
    ProgramRun r = run({"-Olj", "-Pfile", "long.pcb"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "flex input buffer overflowed\n");
    EXPECT_FALSE(exists("plotfile"));
}

TEST_F(Plotwell, LongFileNamesAreKeptWhole)
{
    // 120 letters plus ".pcb" makes a name of 124 characters.
    const std::string name = std::string(120, 'n') + ".pcb";
    writeFile(name, oneVector);
    ProgramRun r = run({"-Ops", "-Mhi", "-Pfile", "-L0", name});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, banner + progress("0"));  // no "Unable to open"
    // A PostScript job starts with the 11-character "%!PS-Adobe-" header, so the whole plot was
    // written.
    EXPECT_EQ(readFile("plotfile").substr(0, 11), "%!PS-Adobe-");
}

} // namespace
