// The extension's own operations: status and messages, ports, the work file, the prologue
// search, modes and the resolution query.
#include "PrintedPage.h"
#include "TemporaryDirectory.h"

#include "platform/graphics/Graphics.h"
#include "platform/printer/PrinterExtension.h"
#include "platform/printer/Prologue.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

namespace printer::test {
namespace {

namespace fs = std::filesystem;

struct MessageCase {
    int status;
    const char* message;
};

TEST(PrinterStatusMessage, TableOfMessages)
{
    // Statuses of 0 and above mean no error. For negative ones, the high byte's low seven bits
    // choose the message. Only class 0 shows the low byte, as lower-case hex (0x80AB gives 0xab);
    // for example, 0x8205 prints no byte.
    const MessageCase cases[] = {
        {0, "No Error"},
        {1, "No Error"},
        {0x7FFF, "No Error"},
        {static_cast<int16_t>(0x8000), "I/O Port Error 0x00 (device not online?)"},
        {static_cast<int16_t>(0x80AB), "I/O Port Error 0xab (device not online?)"},
        {static_cast<int16_t>(0x8030), "I/O Port Error 0x30 (device not online?)"},
        {static_cast<int16_t>(0x8100), "Error opening work file"},
        {static_cast<int16_t>(0x8205), "Error writing work file (disk full?)"},
        {static_cast<int16_t>(0x8300), "Error reading work file"},
        {static_cast<int16_t>(0x8400), "User ESCAPE"},
        {static_cast<int16_t>(0x8500), "Insufficient memory for this mode"},
        {static_cast<int16_t>(0x8600), "Postscript prologue not found"},
    };
    for (const auto& c : cases) EXPECT_EQ(printerStatusMessage(c.status), c.message) << "status " << c.status;
}

class PrinterExtension : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing the port and paper variables stops the host's settings from steering the tests;
        // TearDown does the same afterwards.
        for (const char* name : {"PLOTWELL_LPT1", "PLOTWELL_LPT2", "PLOTWELL_COM1", "PLOTWELL_COM2", "PLOTWELL_PAPER"})
            unsetenv(name);
    }
    void TearDown() override { SetUp(); }

    // Opens `image` with the mode word and the record; returns graphresult.
    int open(gfx::DriverImage& image, int modeWord, const ParameterRecord& record = {})
    {
        int driver = gfx::installuserdriver(image.name(), nullptr);
        gfx::registerfarbgidriver(image);
        const auto bytes = record.bytes();
        // The mode word carries the port code with the mode, and the record's bytes are passed as
        // the driver's parameters.
        gfx::initgraph(&driver, &modeWord, "", bytes.data());
        return gfx::graphresult();
    }
    void close()
    {
        gfx::closegraph();
        // shutdownPrinter runs after closegraph, as in printDrawing, so the work file is complete
        // before it is read.
        shutdownPrinter();
    }
    void drawSomething()
    {
        gfx::setcolor(1);
        gfx::line(0, 0, 100, 50);
    }

    TemporaryDirectory directory;
};

TEST_F(PrinterExtension, FilePortLeavesJobInWorkFile)
{
    ASSERT_EQ(open(ljDriverImage(), landLo | portFile), 0);
    EXPECT_EQ(printerStatus(), 0);
    drawSomething();
    gfx::cleardevice();
    EXPECT_EQ(printerStatus(), 0);
    close();
    const std::string job = readFile("GRAFDRIV.GRF");
    ASSERT_GE(job.size(), 4u);
    // The job starts with a reset and contains a raster start.
    EXPECT_EQ(job.substr(0, 2), "\x1B" "E");
    EXPECT_NE(job.find("\x1B*r1A"), std::string::npos);
}

TEST_F(PrinterExtension, PortReceivesTheSameJobAsTheWorkFile)
{
    struct PortCase {
        int code;
        const char* setting;
    };
    // Each port takes its path from its own variable and must receive a byte-identical copy of the
    // work file.
    for (const PortCase& c : {PortCase{portLpt1, "PLOTWELL_LPT1"}, PortCase{portLpt2, "PLOTWELL_LPT2"},
                              PortCase{portCom1, "PLOTWELL_COM1"}, PortCase{portCom2, "PLOTWELL_COM2"}}) {
        const fs::path port = directory.path() / (std::string(c.setting) + ".out");
        setenv(c.setting, port.c_str(), 1);
        ASSERT_EQ(open(fxDriverImage(), landMed | c.code), 0) << c.setting;
        drawSomething();
        gfx::cleardevice();
        EXPECT_EQ(printerStatus(), 0) << c.setting;
        close();
        const std::string job = readFile("GRAFDRIV.GRF");
        EXPECT_FALSE(job.empty());
        EXPECT_EQ(readFile(port.string()), job) << c.setting;
    }
}

TEST_F(PrinterExtension, UnwritablePortGivesPortError)
{
    // The parent folder does not exist, so the port cannot be opened.
    setenv("PLOTWELL_LPT2", (directory.path() / "no-such-folder" / "lp").c_str(), 1);
    ASSERT_EQ(open(lqDriverImage(), landLo | portLpt2), 0);
    // Opening succeeds, and the failure appears only when the page is printed.
    EXPECT_EQ(printerStatus(), 0);
    drawSomething();
    gfx::cleardevice();
    const int16_t status = printerStatus();
    EXPECT_LT(status, 0);
    // Class 0 is the port-error class, and the message shows a low byte of 1 for a port that
    // cannot be opened.
    EXPECT_EQ((status >> 8) & 0x7F, 0);
    EXPECT_EQ(printerStatusMessage(status), "I/O Port Error 0x01 (device not online?)");
    close();
}

TEST_F(PrinterExtension, MissingPrinterDeviceGivesPortErrorAndIsNotMade)
{
    // No printer on the host: the device is not there, and no plain file takes its place.
    const std::string device = "/dev/carvix-test-no-printer";
    // The test depends on the device not existing before it starts.
    ASSERT_FALSE(fs::exists(device));
    setenv("PLOTWELL_LPT1", device.c_str(), 1);
    ASSERT_EQ(open(ljDriverImage(), landLo | portLpt1), 0);
    drawSomething();
    gfx::cleardevice();
    EXPECT_EQ(printerStatusMessage(printerStatus()), "I/O Port Error 0x01 (device not online?)");
    close();
    // Printing must not create a plain file at the device's path.
    EXPECT_FALSE(fs::exists(device));
}

TEST_F(PrinterExtension, PortRefusingDataGivesPortError)
{
    // /dev/full rejects every write, and the message shows a low byte of 8, which tells a failed
    // write from a failed open.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    setenv("PLOTWELL_COM1", "/dev/full", 1);
    ASSERT_EQ(open(fxDriverImage(), landLo | portCom1), 0);
    drawSomething();
    gfx::cleardevice();
    EXPECT_EQ(printerStatusMessage(printerStatus()), "I/O Port Error 0x08 (device not online?)");
    close();
}

TEST_F(PrinterExtension, PortCodeWithoutPortGivesPortError)
{
    // A port code that names no port still opens, but printing reports a port error.
    ASSERT_EQ(open(fxDriverImage(), landLo | 0x40), 0);
    gfx::cleardevice();
    EXPECT_LT(printerStatus(), 0);
    EXPECT_EQ((printerStatus() >> 8) & 0x7F, 0);
    close();
}

TEST_F(PrinterExtension, PageIsBlankAfterPrinting)
{
    ASSERT_EQ(open(ljDriverImage(), landLo | portFile), 0);
    gfx::setfillstyle(gfx::solidFill, 1);
    gfx::bar(10, 10, 40, 40);
    EXPECT_EQ(gfx::getpixel(20, 20), 1);
    gfx::cleardevice();
    // Printing clears the page.
    EXPECT_EQ(gfx::getpixel(20, 20), 0);
    const std::string first = readFile("GRAFDRIV.GRF");
    gfx::cleardevice();
    // Printing the now blank page leaves a shorter work file, so each print replaces the file
    // rather than appending to it.
    EXPECT_LT(readFile("GRAFDRIV.GRF").size(), first.size());
    close();
}

TEST_F(PrinterExtension, MissingPrologueIsReported)
{
    // Neither the current directory nor the test program's folder holds the prologue.
    ASSERT_FALSE(fs::exists(fs::read_symlink("/proc/self/exe").parent_path() / prologueFileName));
    // A missing prologue does not fail initgraph, but it sets a negative status at once.
    ASSERT_EQ(open(psDriverImage(), landGR | portFile), 0);
    EXPECT_LT(printerStatus(), 0);
    EXPECT_EQ(printerStatusMessage(printerStatus()), "Postscript prologue not found");
    // A page printed anyway is not sent, and the failure stays reported.
    drawSomething();
    gfx::cleardevice();
    EXPECT_EQ(printerStatusMessage(printerStatus()), "Postscript prologue not found");
    // Nothing is written to the work file.
    EXPECT_EQ(readFile("GRAFDRIV.GRF"), "");
    close();
    // Closing resets the status.
    EXPECT_EQ(printerStatus(), 0);
}

TEST_F(PrinterExtension, PrologueIsFoundInCurrentDirectoryThenBesideProgram)
{
    const fs::path here = directory.path() / "here";
    const fs::path program = directory.path() / "program";
    fs::create_directories(here);
    fs::create_directories(program);
    std::ofstream(program / prologueFileName) << "% beside the program\n";
    // Folders are searched in the order given, so the first one holding the file wins. A search
    // that finds nothing gives an empty optional.
    EXPECT_EQ(readPrologue({here, program}), "% beside the program\n");
    std::ofstream(here / prologueFileName) << "% current\n";
    // Once the current folder holds the file, its copy takes precedence over the one beside the
    // program.
    EXPECT_EQ(readPrologue({here, program}), "% current\n");
    EXPECT_FALSE(readPrologue({directory.path() / "none"}).has_value());
}

TEST_F(PrinterExtension, PostScriptJobCarriesThePrologue)
{
    // The prologue in the current directory must be copied verbatim between the prolog markers.
    std::ofstream("gdhead.ps") << "% prologue marker 1234\n";
    ASSERT_EQ(open(psDriverImage(), landGR | portFile), 0);
    EXPECT_EQ(printerStatus(), 0);
    gfx::cleardevice();
    close();
    const std::string job = readFile("GRAFDRIV.GRF");
    // rfind at position 0 checks that the job starts with the header.
    EXPECT_EQ(job.rfind("%!PS-Adobe-3.0\n", 0), 0u);
    const auto prolog = job.find("%%BeginProlog\n% prologue marker 1234\n%%EndProlog\n");
    EXPECT_NE(prolog, std::string::npos);
    EXPECT_NE(job.find("%%Orientation: Landscape\n"), std::string::npos);
    EXPECT_NE(job.find("%%BoundingBox: 0 0 612 792\n"), std::string::npos);
    EXPECT_NE(job.find("%%EOF"), std::string::npos);
    // Every line of the job must be shorter than 255 characters.
    size_t lineStart = 0;
    for (size_t i = 0; i < job.size(); ++i)
        if (job[i] == '\n') {
            EXPECT_LT(i - lineStart, 255u);
            lineStart = i + 1;
        }
}

TEST_F(PrinterExtension, ModesTheDriverLacksAreRefused)
{
    struct ModeCase {
        gfx::DriverImage& (*image)();
        int mode;
    };
    // Each entry pairs a driver with a mode it does not offer, and each one must be refused with
    // errorInvalidMode.
    for (const ModeCase& c : {ModeCase{psDriverImage, landLo}, ModeCase{psDriverImage, landHi}, ModeCase{fxDriverImage, landGR},
                              ModeCase{lqDriverImage, 0}, ModeCase{ljDriverImage, 2}, ModeCase{ljDriverImage, 6}}) {
        EXPECT_EQ(open(c.image(), c.mode | portFile), gfx::errorInvalidMode) << c.image().name() << " mode " << c.mode;
    }
}

TEST_F(PrinterExtension, ModeNames)
{
    EXPECT_STREQ(psDriverImage().modeName(landGR), "LandGR");
    EXPECT_STREQ(fxDriverImage().modeName(landLo), "LandLo");
    EXPECT_STREQ(lqDriverImage().modeName(landMed), "LandMed");
    // modeName ignores the port bits in the mode word.
    EXPECT_STREQ(ljDriverImage().modeName(landHi | portCom2), "LandHi");
    EXPECT_STREQ(fxDriverImage().name(), "$FX");
    EXPECT_STREQ(lqDriverImage().name(), "$LQ");
    EXPECT_STREQ(ljDriverImage().name(), "$LJ");
    EXPECT_STREQ(psDriverImage().name(), "$PS");
}

TEST_F(PrinterExtension, ResolutionFollowsThePageSize)
{
    for (const char* paper : {"letter", "a4"}) {
        setenv("PLOTWELL_PAPER", paper, 1);
        ASSERT_EQ(open(ljDriverImage(), landMed | portFile), 0);
        const PrinterResolution r = printerResolution();
        EXPECT_EQ(r.xdpi, 150);
        EXPECT_EQ(r.ydpi, 150);
        const int width = gfx::getmaxx() + 1;
        const int height = gfx::getmaxy() + 1;
        // Landscape, inside the sheet's printable area.
        EXPECT_GT(width, height);
        // The bounds are the sheet in dots less 50. Letter at 150 dpi gives 1650-50=1600 across
        // and 1275-50=1225 down.
        EXPECT_LE(width, std::string(paper) == "a4" ? 150 * 11.69 - 50 : 150 * 11 - 50);
        EXPECT_LE(height, std::string(paper) == "a4" ? 150 * 8.27 - 50 : 150 * 8.5 - 50);
        close();
    }
    // Once closed, the resolution query reports 0.
    EXPECT_EQ(printerResolution().xdpi, 0);
}

TEST_F(PrinterExtension, WorkFileNamedByTheRecord)
{
    ParameterRecord record;
    // The record names the work file through a far pointer.
    record.workFileName = farPointerTo("MYJOB.PRN");
    ASSERT_EQ(open(fxDriverImage(), landLo | portFile, record), 0);
    drawSomething();
    gfx::cleardevice();
    EXPECT_EQ(printerStatus(), 0);
    close();
    EXPECT_FALSE(readFile("MYJOB.PRN").empty());
    // A named work file replaces the default one, which is not created.
    EXPECT_FALSE(fs::exists("GRAFDRIV.GRF"));
}

TEST_F(PrinterExtension, WorkFileThatCannotBeCreatedIsReported)
{
    ParameterRecord record;
    record.workFileName = farPointerTo("no-such-folder/GRAFDRIV.GRF");
    ASSERT_EQ(open(ljDriverImage(), landLo | portFile, record), 0);
    EXPECT_EQ(printerStatusMessage(printerStatus()), "Error opening work file");
    close();
}

TEST_F(PrinterExtension, FullDiskWhileWritingTheWorkFileIsReported)
{
    // A file size limit of 100 bytes stands for a full disk: writes beyond it fail.
    ASSERT_EQ(open(ljDriverImage(), landLo | portFile), 0);
    drawSomething();
    struct rlimit previous;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // With SIGXFSZ ignored, a write past the limit fails instead of ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    gfx::cleardevice();
    // The limit and the handler are restored before the checks, so later file writes are not cut
    // short.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(printerStatusMessage(printerStatus()), "Error writing work file (disk full?)");
    close();
}

TEST_F(PrinterExtension, WorkFileIsMadeAnewAndNeverThroughALink)
{
    std::ofstream("victim") << "the user's data";
    // The work file's name is a link to another file.
    fs::create_symlink("victim", "GRAFDRIV.GRF");
    ASSERT_EQ(open(ljDriverImage(), landLo | portFile), 0);
    EXPECT_EQ(printerStatusMessage(printerStatus()), "Error opening work file");
    gfx::cleardevice();
    close();
    // Opening refuses the link, and neither the linked file nor the link is changed.
    EXPECT_EQ(readFile("victim"), "the user's data");
    EXPECT_TRUE(fs::is_symlink("GRAFDRIV.GRF"));

    fs::remove("GRAFDRIV.GRF");
    // The stale file is longer than the new job, so a job written without truncating would leave
    // its tail behind.
    std::ofstream("GRAFDRIV.GRF") << "a stale job of an earlier run, longer than the new one will be" << std::string(100000, 'x');
    ASSERT_EQ(open(ljDriverImage(), landLo | portFile), 0);
    EXPECT_EQ(printerStatus(), 0);
    drawSomething();
    gfx::cleardevice();
    close();
    EXPECT_EQ(readFile("GRAFDRIV.GRF").substr(0, 2), "\x1B" "E");
    // The new job replaces the stale file entirely.
    EXPECT_LT(readFile("GRAFDRIV.GRF").size(), 100000u);
}

TEST(ParameterRecordLayout, NineLittleEndianBytes)
{
    ParameterRecord record;
    const auto b = record.bytes();
    // The default record is nine bytes; 0x00 0x7D is 32000 stored low byte first.
    const std::array<uint8_t, 9> expected{0x00, 0x7D, 32, 0, 0, 0, 0, 1, 0};
    EXPECT_EQ(b, expected);
    record.workFileName = 0x12345678;
    const ParameterRecord back = ParameterRecord::read(record.bytes().data());
    EXPECT_EQ(back.workFileName, 0x12345678u);
    EXPECT_EQ(back.bufferSize, 32000);
    // Reading from a null pointer gives the default settings.
    EXPECT_EQ(ParameterRecord::read(nullptr).settingB, 1);
}

} // namespace
} // namespace printer::test
