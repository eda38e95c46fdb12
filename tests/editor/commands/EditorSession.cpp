#include "EditorSession.h"

#include "../../boardfile/BoardFixture.h"
#include "board/ComplexItem.h"
#include "board/ConicItem.h"
#include "board/PinItem.h"
#include "board/TextItem.h"
#include "board/TraceItem.h"
#include "board/VectorItem.h"
#include "boardfile/BoardFile.h"
#include "toolkit/Fonts.h"
#include "toolkit/Globals.h"
#include "toolkit/Text.h"

#include "ChildProgram.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

using board::ItemList;
using boardfile::ReadResult;
using boardfile::loadBoardFile;

namespace editortest {

namespace {

const char* const titleTexts[] = {"   File  ", "   Draw  ", "   Edit  ", "   Window  ",
                                  "  Current Layer  ", "   Layer On/Off  ", "  Setup  "};

int normalTextWidth(const char* text)
{
    const uint8_t* font = toolkit::currentFont;
    toolkit::currentFont = toolkit::normalFont();
    const int width = toolkit::textWidth(text);
    toolkit::currentFont = font;
    return width;
}

// The title's hit area starts here: the first at x 16, each next one pixel after the last.
int titleLeft(Menu menu)
{
    int left = 16;
    for (int i = 0; i < static_cast<int>(menu); ++i) left += normalTextWidth(titleTexts[i]) + 1;
    return left;
}

// The first view: its panel's corner, size and the board area it shows at the start.
constexpr int viewX = 50, viewY = 30, viewWidth = 385, viewHeight = 252;
constexpr int originX = 4000, originY = 4000, extent = 4000;

int snapped(int value, int snap) { return (value + snap / 2) / snap * snap; }

// The middle one of the pixel offsets that give the board coordinate.
int middleOffset(int wanted, int size, int snap, bool upward, int origin)
{
    std::vector<int> offsets;
    for (int d = 1; d < size; ++d) {
        const int board = upward ? extent * (size - d) / size + origin : extent * d / size + origin;
        if (snapped(board, snap) == wanted) offsets.push_back(d);
    }
    EXPECT_FALSE(offsets.empty()) << "board coordinate " << wanted << " is not in the first view";
    return offsets.empty() ? size / 2 : offsets[offsets.size() / 2];
}

}  // namespace

Point titleOf(Menu menu) { return {titleLeft(menu) + 20, 8}; }

Point itemOf(Menu menu, int item) { return {titleLeft(menu) + 10, 16 + 14 * item + 8}; }

Point screenOf(int x, int y, int snap)
{
    return {viewX + middleOffset(x, viewWidth, snap, false, originX),
            viewY + middleOffset(y, viewHeight, snap, true, originY)};
}

Point rawScreenOf(int x, int y)
{
    Point best{viewX + 1, viewY + 1};
    int bestX = 1 << 30, bestY = 1 << 30;
    for (int d = 1; d < viewWidth; ++d) {
        const int distance = std::abs(extent * d / viewWidth + originX - x);
        if (distance < bestX) bestX = distance, best.x = viewX + d;
    }
    for (int d = 1; d < viewHeight; ++d) {
        const int distance = std::abs(extent * (viewHeight - d) / viewHeight + originY - y);
        if (distance < bestY) bestY = distance, best.y = viewY + d;
    }
    return best;
}

Script& Script::line(const std::string& text)
{
    text_ += text + "\n";
    return *this;
}

Script& Script::wait(int polls) { return line("wait " + std::to_string(polls)); }
Script& Script::move(Point p) { return line("move " + std::to_string(p.x) + " " + std::to_string(p.y)); }

Script& Script::click(Point p, const char* button)
{
    return line("click " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + button).wait();
}

Script& Script::clicks(Point p, int count)
{
    for (int i = 0; i < count; ++i) click(p);
    return *this;
}

Script& Script::press(const char* button) { return line(std::string("press ") + button); }
Script& Script::release(const char* button) { return line(std::string("release ") + button); }
Script& Script::key(const std::string& name) { return line("key " + name).wait(); }
Script& Script::type(const std::string& text) { return line("type " + text).wait(); }
Script& Script::shot(const std::string& file) { return line("shot " + file); }

// The INFO box's OK button: where the box's own layout puts it, and where the box at (200, 120)
// would have it 250 and 120 pixels into the box. A click at the one that is not there lands on
// the box or the desktop and does nothing.
Script& Script::start() { return click({269, 127}).click({465, 247}); }

Script& Script::choose(Menu menu, int item)
{
    move(titleOf(menu)).wait();
    move(itemOf(menu, item)).wait();
    return click(itemOf(menu, item)).wait();
}

Script& Script::at(int x, int y, const char* button, int snap) { return click(screenOf(x, y, snap), button); }

Script& Script::cancel() { return click(screenOf(6000, 6000), "right"); }

namespace {
// The file browser opened by LOAD PCB and SAVE PCB at a quarter of the screen.
constexpr int browserX = 159, browserY = 119;
}  // namespace

Script& Script::save(const std::string& name)
{
    choose(Menu::file, fileItem::savePcb);
    click({browserX + 200, browserY + 25});
    type(name).key("ENTER");
    return click({browserX + 223, browserY + 98});
}

Script& Script::load(const std::string& name)
{
    choose(Menu::file, fileItem::loadPcb);
    click({browserX + 200, browserY + 25});
    type(name).key("ENTER");
    return click({browserX + 223, browserY + 98});
}

Script& Script::answerSave(bool yes)
{
    // The box at a quarter of the screen, as wide as its question and 20 pixels, as high as the
    // font and 50; YES 60 and NO 27 pixels left of its right edge, 18 above its bottom.
    const int x2 = 639 / 4 + normalTextWidth("   Save Current PCB?") + 20;
    const int y2 = 479 / 4 + 15 + 50;
    const int left = yes ? x2 - 60 : x2 - 27;
    return click({left + 6, y2 - 12});
}

Script& Script::cancelBrowser() { return click({browserX + 223, browserY + 78}); }

Script& Script::confirmMessage(const std::string& message)
{
    // The error box at (getmaxx / 2 - 150, getmaxy / 2), as wide as the message with "!" and 13
    // pixels, two lines and 25 high; its OK button 30 pixels left of its right edge and 18 above
    // its bottom.
    const int x2 = 639 / 2 - 150 + normalTextWidth((message + "!").c_str()) + 13;
    const int y2 = 479 / 2 + 2 * 15 + 25;
    return click({x2 - 24, y2 - 12});
}

void EditorSession::SetUp()
{
    char pattern[] = "/tmp/carvixcmdXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    drive = pattern;
}

void EditorSession::TearDown()
{
    if (!HasFailure()) std::filesystem::remove_all(drive);
    else std::fprintf(stderr, "kept the drive of the failed test: %s\n", drive.c_str());
}

namespace {

// With CARVIX_SCRIPT_COLLECT set to a directory, each run leaves there what it played, so that
// the same run can be played again elsewhere (the browser build's test): a folder per run named
// after the test, with the script (its paths on the drive made relative to it), the environment,
// the arguments and the drive's files as they were before the run.
void collectRun(const std::string& drive, const std::string& script, const std::vector<std::string>& environment,
                const std::vector<std::string>& arguments)
{
    const char* collect = std::getenv("CARVIX_SCRIPT_COLLECT");
    if (!collect || !*collect) return;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name)
        if (c == '/') c = '_';
    namespace fs = std::filesystem;
    fs::path folder = fs::path(collect) / name;
    for (int n = 2; fs::exists(folder); ++n) folder = fs::path(collect) / (name + "." + std::to_string(n));
    fs::create_directories(folder / "fixtures");
    std::string relative = script;
    const std::string prefix = drive + "/";
    for (std::size_t at; (at = relative.find(prefix)) != std::string::npos;) relative.erase(at, prefix.size());
    std::ofstream(folder / "script.txt") << relative;
    const auto words = [](const std::vector<std::string>& list) {
        std::string text;
        for (const std::string& word : list) text += (text.empty() ? "" : " ") + word;
        return text;
    };
    std::ofstream(folder / "env.txt") << words(environment);
    std::ofstream(folder / "args.txt") << words(arguments);
    fs::copy(drive, folder / "fixtures", fs::copy_options::recursive);
}

}  // namespace

Result EditorSession::run(const Script& script, const std::vector<std::string>& environment,
                          const std::vector<std::string>& arguments)
{
    collectRun(drive, script.text(), environment, arguments);
    const std::string scriptPath = path("script.txt");
    std::ofstream(scriptPath) << script.text();
    std::vector<std::string> settings{"CARVIX_VIDEO=headless", "CARVIX_SCRIPT=" + scriptPath, "CARVIX_DRIVES=C=" + drive};
    settings.insert(settings.end(), environment.begin(), environment.end());
    const test::ProgramRun run = test::runProgram({.program = CARVIX_BINARY_DIR "/src/editor/carvix",
                                                   .args = arguments,
                                                   .environment = settings,
                                                   .directory = drive,
                                                   .errorsIntoOutput = true},
                                                  120);
    return {run.status, run.out};
}

std::string EditorSession::fileText(const std::string& name) const
{
    std::ifstream in(path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void EditorSession::writeFile(const std::string& name, const std::string& bytes) const
{
    std::ofstream(path(name), std::ios::binary) << bytes;
}

bool EditorSession::readBoardFile(const std::string& name, ItemList& board) const
{
    std::optional<ReadResult> result = loadBoardFile(path(name).c_str(), board, false);
    return result && result->ok();
}

test::PaletteImage EditorSession::shotOf(const std::string& name) const
{
    test::PaletteImage image;
    EXPECT_TRUE(test::readPaletteImage(path(name), image)) << name;
    return image;
}

FileWatch::FileWatch(const std::filesystem::path& watched) : name_(watched.filename().string())
{
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0 || inotify_add_watch(fd_, watched.parent_path().c_str(), IN_CREATE | IN_MOVED_TO) < 0)
        ADD_FAILURE() << "cannot watch " << watched.parent_path();
}

FileWatch::~FileWatch()
{
    if (fd_ >= 0) close(fd_);
}

bool FileWatch::seen()
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t got = fd_ < 0 ? -1 : read(fd_, buffer, sizeof buffer);
        if (got <= 0) break;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->mask & IN_Q_OVERFLOW) ADD_FAILURE() << "too many files made while watching " << name_;
            if (event->len && !(event->mask & IN_ISDIR) && name_ == event->name) seen_ = true;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return seen_;
}

std::string describeItems(const ItemList& list) { return describe(list); }

}  // namespace editortest
