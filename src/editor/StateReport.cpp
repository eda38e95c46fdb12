/*
 * Writes the editor's state to a text file as one record per line. The records are the view count,
 * then each view from oldest to newest with its origin, extent, pixel size and panel rectangle,
 * then the readout's last point, the prompt's text or "closed", both directories, the grid, snap,
 * fast, layer and visible settings, each menu's items, and the menu bar titles from left to right.
 * reportStateAtExit keeps the file name from the environment and registers writeAtExit with
 * atexit, which writes the same report once the program ends.
 */
#include "editor/StateReport.h"

#include "board/Layers.h"
#include "boardfile/WorkingPaths.h"
#include "views/PromptLine.h"
#include "toolkit/menus/Menu.h"
#include "toolkit/panels/Panel.h"
#include "views/BoardDrawing.h"
#include "views/CoordinateReadout.h"
#include "views/ViewWindow.h"

#include <cstdlib>
#include <string>

namespace editor {

using board::currentLayer;
using board::visibleLayers;
using boardfile::componentDirectory;
using boardfile::fileDirectory;
using views::PointerNode;
using views::ViewWindow;
using views::currentView;
using views::fastDrawing;
using views::gridSpacing;
using views::promptPanel;
using views::promptText;
using views::readout;
using views::snapSpacing;
using views::viewCount;
using views::viewList;

namespace {

// The name taken from CARVIX_STATE_FILE; it stays empty when that variable is unset or empty, and
// then no writer is registered.
std::string stateFile;

void writeAtExit()
{
    // When the file cannot be opened for writing, the report is skipped without a message.
    if (std::FILE* out = std::fopen(stateFile.c_str(), "w")) {
        writeEditorState(out);
        std::fclose(out);
    }
}

// Gives the menu's position in toolkit::menus, counting from 1. The third record yields 3; a menu
// that is not in the list yields 0.
int menuNumber(const toolkit::Menu* menu)
{
    int n = 1;
    for (const toolkit::Menu* m = toolkit::menus; m; m = m->next, ++n)
        if (m == menu) return n;
    return 0;
}

} // namespace

void writeEditorState(std::FILE* out)
{
    std::fprintf(out, "views %d\n", viewCount);
    // From the oldest view to the newest; the current one is marked.
    int index = 0;
    // The list's head is the newest view, so its nodes are counted first and then printed from the
    // last node back. With C→B→A, index is 3, and i = 2, 1, 0 print A, B, C.
    for (PointerNode* node = viewList.head; node; node = node->next) ++index;
    for (int i = index - 1; i >= 0; --i) {
        PointerNode* node = viewList.head;
        for (int k = 0; k < i; ++k) node = node->next;
        const auto* view = static_cast<const ViewWindow*>(node->data);
        const toolkit::Panel* panel = view->panel;
        // A view without a panel prints -1 for each of the four panel coordinates.
        std::fprintf(out, "view%s origin %d %d extent %d %d pixels %d %d panel %d %d %d %d\n",
                     view == currentView ? " current" : "", view->originX, view->originY, view->extentX,
                     view->extentY, view->pixelWidth, view->pixelHeight, panel ? panel->x1 : -1,
                     panel ? panel->y1 : -1, panel ? panel->x2 : -1, panel ? panel->y2 : -1);
    }
    // With no readout the line is left out entirely, not written as empty.
    if (readout) std::fprintf(out, "readout %d %d\n", readout->lastX, readout->lastY);
    if (promptPanel) std::fprintf(out, "prompt open [%s]\n", promptText());
    else std::fprintf(out, "prompt closed\n");
    std::fprintf(out, "directories [%s] [%s]\n", fileDirectory, componentDirectory);
    // The visible layer mask is printed as four hexadecimal digits.
    std::fprintf(out, "grid %d snap %d fast %d layer %d visible %04x\n", gridSpacing, snapSpacing, fastDrawing,
                 currentLayer, visibleLayers);
    for (const toolkit::Menu* menu = toolkit::menus; menu; menu = menu->next) {
        std::fprintf(out, "menu %d:", menuNumber(menu));
        // A disabled item is followed by "-", as in " [SAVE PCB]-".
        for (const toolkit::MenuItem* item = menu->firstItem; item; item = item->next)
            std::fprintf(out, " [%s]%s", item->text, item->enabled ? "" : "-");
        std::fprintf(out, "\n");
    }
    // The titles on the bar, from the left: the records are kept newest first.
    std::string bar;
    // Each title is put in front of the text built so far, so the last record in the list comes
    // out leftmost.
    for (const toolkit::OptionMenuEvent* e = toolkit::menuEvents; e; e = e->next) {
        const toolkit::HitArea* area = e->hitArea;
        // The x span is on the screen: the panel's x1 plus the area's x1 and x2. A panel at 0 with
        // an area from 2 to 30 for menu 3 gives " 3@2-30".
        bar = " " + std::to_string(menuNumber(e->menu)) + "@" + std::to_string(e->panel->x1 + area->x1) + "-"
            + std::to_string(e->panel->x1 + area->x2) + bar;
    }
    std::fprintf(out, "bar%s\n", bar.c_str());
}

void reportStateAtExit()
{
    const char* file = std::getenv("CARVIX_STATE_FILE");
    // An unset or empty variable leaves the run without a report.
    if (!file || !*file) return;
    stateFile = file;
    std::atexit(&writeAtExit);
}

} // namespace editor
