#pragma once
// Runs the editor headless under an input script on a drive C: of its own (a fresh temporary
// directory), and reads back what it left: the board files it saved, its screenshots, its output
// and exit status. The script is built from the places where the menus, the dialogs and the first
// view lie on the 640 x 480 screen.
#include "PngReader.h"
#include "board/ItemList.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace editortest {

struct Point {
    int x = 0, y = 0;
};

// The menu-bar titles in bar order.
enum class Menu { file, draw, edit, window, currentLayer, layerOnOff, setup };

// Menu items, counted from 0 in their menu.
namespace fileItem {
inline constexpr int loadPcb = 0, savePcb = 1, loadComponent = 2, saveComponent = 3, clearPcb = 4, info = 5, quit = 6;
}
namespace drawItem {
inline constexpr int line = 0, trace = 1, pin = 2, text = 3;
}
namespace editItem {
inline constexpr int remove = 0, move = 1, copy = 2, blockDelete = 3, blockMove = 4, blockCopy = 5, blockRotate = 6;
}
namespace windowItem {
inline constexpr int redraw = 3, fast = 7;
}
namespace setupItem {
inline constexpr int pin = 0, trace = 1, grid = 2, layers = 3, directories = 4;
}

Point titleOf(Menu menu);
Point itemOf(Menu menu, int item);

// The screen pixel at which point entry in the first view gives the board point (x, y) with the
// start snap spacing of 50 (or `snap`).
Point screenOf(int x, int y, int snap = 50);

// The screen pixel whose board point before snapping lies nearest to (x, y).
Point rawScreenOf(int x, int y);

// A script, line by line.
class Script {
public:
    Script& line(const std::string& text);
    Script& wait(int polls = 4);
    Script& move(Point p);
    Script& click(Point p, const char* button = "left");
    Script& clicks(Point p, int count);
    Script& press(const char* button = "left");
    Script& release(const char* button = "left");
    Script& key(const std::string& name);
    Script& type(const std::string& text);
    Script& shot(const std::string& file);

    // Closes the INFO box of the start.
    Script& start();
    // Opens the menu by passing over its title and clicks the item.
    Script& choose(Menu menu, int item);
    // Clicks the board point in the first view.
    Script& at(int x, int y, const char* button = "left", int snap = 50);
    // Clicks the right button in the first view (ends a chain or a command).
    Script& cancel();
    // SAVE PCB or LOAD PCB with a name typed into the browser's name field, then OK.
    Script& save(const std::string& name);
    Script& load(const std::string& name);
    // YES or NO in the save question of CLEAR PCB and QUIT.
    Script& answerSave(bool yes);
    // The Cancel button of the file browser.
    Script& cancelBrowser();
    // The OK button of the message box showing the message.
    Script& confirmMessage(const std::string& message);

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

struct Result {
    int status = -1;
    std::string output;
};

class EditorSession : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the editor with the script, the environment settings and the arguments given.
    Result run(const Script& script, const std::vector<std::string>& environment = {},
               const std::vector<std::string>& arguments = {});

    std::string path(const std::string& name) const { return drive + "/" + name; }
    std::string fileText(const std::string& name) const;
    void writeFile(const std::string& name, const std::string& bytes) const;
    // The board file read into `board`; false when it does not read whole.
    bool readBoardFile(const std::string& name, board::ItemList& board) const;
    test::PaletteImage shotOf(const std::string& name) const;

    std::string drive;  // the host directory of drive C:
};

// Watches a path while the editor runs: was a file by that name made there at some moment?
class FileWatch {
public:
    explicit FileWatch(const std::filesystem::path& watched);
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;
    // Whether the file was created (or renamed into place) since the watch began. The kernel keeps
    // the events until they are read, so a file that lived for a moment is not missed.
    bool seen();

private:
    int fd_ = -1;
    std::string name_;
    bool seen_ = false;
};

// One line per item in list order, as the board tests describe items.
std::string describeItems(const board::ItemList& list);

}  // namespace editortest
