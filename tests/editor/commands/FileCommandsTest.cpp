// LOAD PCB, SAVE PCB, CLEAR PCB and QUIT driven through the File menu: boards go to and come from
// the files of drive C:, loads add to the board, saves replace whole files, and a board drawn in
// the editor plots with Plotwell.
#include "EditorSession.h"

#include "ChildProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using board::ItemList;

namespace editortest {
namespace {

using FileCommands = EditorSession;

const char* const twoItems =
    "pin { \r\n LEVEL 3\r\nposition 5000 5000 60 60 30\r\n}\r\n"
    "vector { \r\n LEVEL 2\r\nposition 4500 4500 5500 4500\r\n}\r\nQUIT\r\n";

TEST_F(FileCommands, LoadingTwiceDoublesTheBoard)
{
    writeFile("TWO.PCB", twoItems);
    Script script;
    script.start().load("two.pcb").load("TWO.PCB").shot(path("loaded.png")).save("FOUR.PCB");
    run(script);

    ItemList board;
    ASSERT_TRUE(readBoardFile("FOUR.PCB", board)) << fileText("FOUR.PCB");
    EXPECT_EQ(describeItems(board),
              "L3 c9 pin 5000 5000 60 60 30\n"
              "L2 c6 vector 4500 4500 5500 4500\n"
              "L3 c9 pin 5000 5000 60 60 30\n"
              "L2 c6 vector 4500 4500 5500 4500\n");
    // The view was redrawn with both items in their layers' colours.
    const auto shot = shotOf("loaded.png");
    EXPECT_GT(shot.count(52, 32, 433, 280, 9), 4);
    EXPECT_GT(shot.count(52, 32, 433, 280, 6), 80);
}

TEST_F(FileCommands, SavingTwiceReplacesTheFileAndLeavesNothingBeside)
{
    Script script;
    script.start().choose(Menu::draw, drawItem::pin).at(5000, 5000).cancel().save("BOARD.PCB");
    script.choose(Menu::draw, drawItem::pin).at(4500, 4500).cancel().save("BOARD.PCB");
    run(script);

    ItemList board;
    ASSERT_TRUE(readBoardFile("BOARD.PCB", board));
    EXPECT_EQ(describeItems(board),
              "L3 c9 pin 5000 5000 60 60 30\n"
              "L3 c9 pin 4500 4500 60 60 30\n");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(drive)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"BOARD.PCB", "script.txt"}));
}

}  // namespace
}  // namespace editortest

namespace editortest {
namespace {

using test::ProgramRun;

// Plotwell run in the folder of drive C:.
ProgramRun runPlotwell(const std::string& drive, const std::vector<std::string>& args)
{
    return test::runProgram({.program = CARVIX_BINARY_DIR "/src/plot/plotwell", .args = args, .directory = drive});
}

// CLEAR PCB answered NO deletes every visible item inside the board area without saving; items
// reaching outside it and items on hidden layers stay.
TEST_F(FileCommands, ClearAnsweredNoKeepsOnlyWhatLiesOutsideOrHidden)
{
    writeFile("MIXED.PCB", std::string(twoItems).substr(0, std::string(twoItems).size() - 6) +
                               "vector { \r\n LEVEL 3\r\nposition 10000 100 11500 100\r\n}\r\n"
                               "pin { \r\n LEVEL 4\r\nposition 100 100 60 60 30\r\n}\r\nQUIT\r\n");
    Script script;
    script.start().load("MIXED.PCB").choose(Menu::layerOnOff, 4);
    script.choose(Menu::file, fileItem::clearPcb).shot(path("question.png")).answerSave(false);
    script.save("AFTER.PCB");
    run(script);

    ItemList board;
    ASSERT_TRUE(readBoardFile("AFTER.PCB", board));
    EXPECT_EQ(describeItems(board),
              "L3 c9 vector 10000 100 11500 100\n"
              "L4 c10 pin 100 100 60 60 30\n");
    // Nothing but the chosen file was written.
    EXPECT_FALSE(std::filesystem::exists(path("MIXED.$$$")));
}

// A dialog's fill is its own: the save question is white even right after the red message box.
TEST_F(FileCommands, TheSaveQuestionIsWhiteAfterAMessage)
{
    Script script;
    script.start().choose(Menu::currentLayer, 5).choose(Menu::layerOnOff, 5);
    script.confirmMessage("Cannot turn off current layer.");
    script.choose(Menu::file, fileItem::clearPcb).shot(path("question.png")).answerSave(false);
    run(script);

    const auto shot = shotOf("question.png");
    ASSERT_GT(shot.width, 0);
    // The question's first text row is empty: the fill shows there.
    const int x = (shot.width - 1) / 4 + 3, y = (shot.height - 1) / 4 + 3;
    EXPECT_EQ(shot.count(x, y, x + 99, y + 5, 15), 100 * 6);
    EXPECT_EQ(shot.count(x, y, x + 99, y + 5, 4), 0);
}

// QUIT answered YES and then cancelled in the browser still ends the program, with its farewell.
TEST_F(FileCommands, QuitEndsEvenWhenTheSaveIsCancelled)
{
    Script script;
    script.start().choose(Menu::file, fileItem::quit).answerSave(true).cancelBrowser();
    script.wait(50).shot(path("after.png"));
    const Result result = run(script);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("Thanks for using Carvix Intro."), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("BYE..."), std::string::npos) << result.output;
    EXPECT_FALSE(std::filesystem::exists(path("after.png")));
}

// A board drawn in the editor and saved plots with Plotwell: the PostScript page it writes holds
// the trace and the pin.
TEST_F(FileCommands, BoardDrawnAndSavedPlotsWithPlotwell)
{
    Script script;
    script.start().choose(Menu::draw, drawItem::trace).at(4500, 4500).at(5500, 4500).cancel().cancel();
    script.choose(Menu::draw, drawItem::pin).at(5000, 5000).cancel().save("PLOT.PCB");
    run(script);
    ASSERT_TRUE(std::filesystem::exists(path("PLOT.PCB")));

    std::filesystem::copy_file(CARVIX_BINARY_DIR "/src/plot/gdhead.ps", path("gdhead.ps"));
    const ProgramRun plot = runPlotwell(drive, {"-OPS", "-Pfile", "PLOT.PCB"});
    EXPECT_EQ(plot.status, 0) << plot.out << plot.err;
    ASSERT_TRUE(std::filesystem::exists(path("plotfile"))) << plot.out;

    // Ghostscript renders the page; the trace of 1000 units (an inch) and the pin leave ink.
    const std::string command = "cd '" + drive + "' && gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pbmraw -r72 "
                                "-sPAPERSIZE=letter -dFIXEDMEDIA -sOutputFile=page.pbm plotfile";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string pbm = fileText("page.pbm");
    std::smatch header;
    ASSERT_TRUE(std::regex_search(pbm, header, std::regex(R"(^P4\s+(?:#[^\n]*\n\s*)*(\d+)\s+(\d+)\s)")));
    int ink = 0;
    for (size_t i = size_t(header.length(0)); i < pbm.size(); ++i) ink += std::popcount(static_cast<unsigned char>(pbm[i]));
    EXPECT_GT(ink, 72);  // at least the inch of trace at 72 dots per inch
}

// Dots of a raw PBM picture (1 = ink), read for the checks below.
struct Dots {
    int width = 0, height = 0;
    std::vector<bool> ink;
    int count() const { return int(std::count(ink.begin(), ink.end(), true)); }
};

Dots readPbm(const std::string& pbm)
{
    Dots dots;
    std::smatch header;
    if (!std::regex_search(pbm, header, std::regex(R"(^P4\s+(?:#[^\n]*\n\s*)*(\d+)\s+(\d+)\s)"))) return dots;
    dots.width = std::stoi(header[1]);
    dots.height = std::stoi(header[2]);
    const size_t rowBytes = size_t(dots.width + 7) / 8, start = size_t(header.length(0));
    if (pbm.size() < start + rowBytes * size_t(dots.height)) return Dots{};
    for (int y = 0; y < dots.height; ++y)
        for (int x = 0; x < dots.width; ++x)
            dots.ink.push_back((static_cast<unsigned char>(pbm[start + size_t(y) * rowBytes + size_t(x / 8)]) >> (7 - x % 8)) & 1);
    return dots;
}

// The same board drawn in the editor becomes Gerber, drill and PDF files that independent readers
// take: gerbv draws the copper and the hole (turned into pages that pdftoppm rasterises), a whole
// fabrication set by layer roles is what its job file lists, and pdftoppm renders Plotwell's own
// PDF page.
TEST_F(FileCommands, BoardDrawnAndSavedBecomesGerberDrillAndPdf)
{
    Script script;
    script.start().choose(Menu::draw, drawItem::trace).at(4500, 4500).at(5500, 4500).cancel().cancel();
    script.choose(Menu::draw, drawItem::pin).at(5000, 5000).cancel().save("PLOT.PCB");
    run(script);
    ASSERT_TRUE(std::filesystem::exists(path("PLOT.PCB")));

    const ProgramRun gerber = runPlotwell(drive, {"-Ogerber", "PLOT.PCB"});
    ASSERT_EQ(gerber.status, 0) << gerber.out << gerber.err;
    EXPECT_NE(gerber.out.find("PLOT-L3.gbr"), std::string::npos) << gerber.out;
    ASSERT_TRUE(std::filesystem::exists(path("PLOT-L3.gbr")));
    ASSERT_TRUE(std::filesystem::exists(path("PLOT.drl")));

    // gerbv lays each file out on a page of the printed page's size, then pdftoppm gives its dots.
    auto gerbvDots = [&](const std::string& file, const std::string& out) {
        const std::string command = "cd '" + drive + "' && gerbv -x pdf -O 0x0 -W 10.5x8 -b '#FFFFFF' -f '#000000FF' "
                                    "-o " + out + ".pdf " + file + " 2>/dev/null && pdftoppm -r 100 -mono -aa no "
                                    "-aaVector no -singlefile " + out + ".pdf " + out;
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return readPbm(fileText(out + ".pbm"));
    };
    const Dots copper = gerbvDots("PLOT-L3.gbr", "copper");
    const Dots drill = gerbvDots("PLOT.drl", "drill");
    ASSERT_GT(copper.width, 0);
    ASSERT_EQ(copper.ink.size(), drill.ink.size());
    EXPECT_GT(copper.count(), 90);  // the inch of trace at 100 dots per inch, and the pad
    EXPECT_GT(drill.count(), 0);    // the pin's hole
    for (size_t i = 0; i < drill.ink.size(); ++i)
        if (drill.ink[i]) {
            EXPECT_TRUE(copper.ink[i]) << "a hole off its pad at dot " << i;
        }

    // The same board as a fabrication set by layer roles: the drawing's layer 3 as top copper.
    // Every file written is named in the job file; gerbv draws the copper, the solder mask opening
    // on the pin and the hole inside it.
    const ProgramRun set = runPlotwell(drive, {"-Ogerber", "-F3:top,4:bottom,0:silktop,7:outline", "PLOT.PCB"});
    ASSERT_EQ(set.status, 0) << set.out << set.err;
    std::set<std::string> written;
    std::smatch name;
    for (std::string rest = set.out.substr(set.out.find("Writing...")); std::regex_search(rest, name, std::regex("\n\r    (\\S+)"));
         rest = name.suffix())
        written.insert(name[1]);
    EXPECT_EQ(written, (std::set<std::string>{"PLOT.gtl", "PLOT.gbl", "PLOT.gto", "PLOT.gko", "PLOT.gts", "PLOT.gtp", "PLOT.gbs",
                                              "PLOT.gbp", "PLOT.drl", "PLOT.gbrjob"}));
    const std::string listJob = "cd '" + drive + "' && python3 -c \"import json; "
                                "[print(f['Path']) for f in json.load(open('PLOT.gbrjob'))['FilesAttributes']]\" > job.txt";
    ASSERT_EQ(std::system(listJob.c_str()), 0);
    std::set<std::string> listed{"PLOT.gbrjob"};
    std::istringstream job(fileText("job.txt"));
    for (std::string line; std::getline(job, line);) {
        listed.insert(line);
        EXPECT_TRUE(std::filesystem::exists(path(line))) << line;
    }
    EXPECT_EQ(listed, written);
    const Dots top = gerbvDots("PLOT.gtl", "top");
    const Dots mask = gerbvDots("PLOT.gts", "mask");
    const Dots holes = gerbvDots("PLOT.drl", "holes");
    ASSERT_EQ(top.ink.size(), mask.ink.size());
    ASSERT_EQ(top.ink.size(), holes.ink.size());
    EXPECT_GT(top.count(), 90);
    EXPECT_GT(mask.count(), holes.count());  // the opening is wider than the pad, the hole narrower
    EXPECT_GT(holes.count(), 0);
    for (size_t i = 0; i < holes.ink.size(); ++i)
        if (holes.ink[i]) {
            EXPECT_TRUE(top.ink[i] && mask.ink[i]) << "a hole off its pad or its mask opening at dot " << i;
        }

    const ProgramRun pdf = runPlotwell(drive, {"-Opdf", "-Pfile", "PLOT.PCB"});
    ASSERT_EQ(pdf.status, 0) << pdf.out << pdf.err;
    ASSERT_EQ(fileText("plotfile").rfind("%PDF", 0), 0u);
    const std::string render = "cd '" + drive + "' && pdftoppm -r 100 -mono -aa no -aaVector no -singlefile plotfile page";
    ASSERT_EQ(std::system(render.c_str()), 0);
    EXPECT_GT(readPbm(fileText("page.pbm")).count(), 90);
}

}  // namespace
}  // namespace editortest

namespace editortest {
namespace {

// A board file with a token too long for the scanner: its message and "Error loading" are shown,
// what was read before stays, and the editor goes on (a pin drawn afterwards is saved with it).
TEST_F(FileCommands, ScannerFaultIsShownAndTheEditorGoesOn)
{
    writeFile("LONG.PCB", "pin { \r\n LEVEL 3\r\nposition 5000 5000 60 60 30\r\n}\r\nvector { LEVEL " +
                              std::string(600, '7') + "\r\n}\r\nQUIT\r\n");
    Script script;
    script.start().load("LONG.PCB").shot(path("fault.png")).confirmMessage("flex input buffer overflowed");
    script.shot(path("error.png")).confirmMessage("Error loading C:\\LONG.PCB");
    script.choose(Menu::draw, drawItem::pin).at(4500, 4500).cancel().save("KEPT.PCB");
    const Result result = run(script);
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_NE(result.output.find("BYE..."), std::string::npos) << result.output;

    ItemList board;
    ASSERT_TRUE(readBoardFile("KEPT.PCB", board));
    // The vector whose block broke off was made before the fault and stays too (its layer is
    // whatever the parser made of the broken value).
    const std::string items = describeItems(board);
    EXPECT_TRUE(items.starts_with("L3 c9 pin 5000 5000 60 60 30\n")) << items;
    EXPECT_NE(items.find(" vector 0 0 0 0\n"), std::string::npos) << items;
    EXPECT_TRUE(items.ends_with("L3 c9 pin 4500 4500 60 60 30\n")) << items;
    EXPECT_EQ(std::count(items.begin(), items.end(), '\n'), 3) << items;
    EXPECT_GT(shotOf("fault.png").count(170, 241, 300, 290, 4), 500);
    EXPECT_GT(shotOf("error.png").count(170, 241, 300, 290, 4), 500);
}

// DIRECTORIES sets the directory LOAD PCB browses: a board only in C:\BOARDS is found by its name.
TEST_F(FileCommands, DirectoriesSetWhereBoardsAreBrowsed)
{
    std::filesystem::create_directory(path("boards"));
    writeFile("boards/ONLY.PCB", twoItems);
    Script script;
    script.start().choose(Menu::setup, setupItem::directories);
    // The file directory's field, the text typed after "C:\", then OK.
    script.click({100 + 100, 100 + 40}).type("boards").key("ENTER").shot(path("dirs.png"));
    script.click({100 + 147, 100 + 136});
    script.load("ONLY.PCB").save("COPY.PCB");
    run(script);

    ItemList board;
    ASSERT_TRUE(readBoardFile("boards/COPY.PCB", board)) << "saved beside the loaded board";
    EXPECT_EQ(describeItems(board),
              "L3 c9 pin 5000 5000 60 60 30\n"
              "L2 c6 vector 4500 4500 5500 4500\n");
    // The text entry hides the pointer while the directory is typed; the dialog shows it again
    // where it was (its black outline on the white field).
    EXPECT_GT(shotOf("dirs.png").count(200, 140, 207, 147, 0), 8);
}

}  // namespace
}  // namespace editortest
