#include "editor/EditorStart.h"

#include "board/ItemList.h"
#include "board/Layers.h"
#include "boardfile/WorkingPaths.h"
#include "editor/EditorMenus.h"
#include "editor/commands/CommandGuard.h"
#include "editor/commands/Commands.h"
#include "editor/StateReport.h"
#include "toolkit/Cursor.h"
#include "toolkit/Globals.h"
#include "toolkit/memory/MemoryGlobals.h"
#include "toolkit/loop/EventLoop.h"
#include "toolkit/loop/StartToolkit.h"
#include "views/CoordinateReadout.h"
#include "views/ViewFrame.h"
#include "views/ViewGrid.h"
#include "views/ViewLifecycle.h"
#include "views/ViewWindow.h"
#include "platform/dos/Drives.h"

#include <string>

namespace editor {

using board::boardList;
using board::colourOfLayer;
using board::currentLayer;
using boardfile::startWorkingDirectories;
using views::createReadout;
using views::createView;
using views::currentView;
using views::drawGrid;
using views::drawViewFrame;
using views::readout;

namespace {

// The current directory as the run time gives it: drive letter, colon and the path from the root.
std::string currentDirectoryPath()
{
    const int drive = dos::currentDrive();
    std::string directory;
    if (dos::currentDirectory(drive, directory) != 0) return {};
    return std::string(1, char('A' + drive)) + ":" + directory;
}

// The smallest CARVIX_HEAP with which the editor comes up (its start screen drawn, no memory
// abort), measured and rounded up to a thousand bytes: the 16-colour screens save larger images.
uint32_t smallestEditorHeap()
{
    const bool twoColours = toolkit::currentScreenKind == toolkit::screenKind::cga
                         || toolkit::currentScreenKind == toolkit::screenKind::hercules;
    return twoColours ? 129000 : 166000;
}

} // namespace

void startEditor()
{
    toolkit::heapReserve = 100000;
    toolkit::smallestStartingHeap = smallestEditorHeap;
    // Both working directories start as the current directory; one too long for them stays empty.
    startWorkingDirectories(currentDirectoryPath().c_str());
    // Board files: their DOS paths, and the messages and redraw of a load.
    useEditorFiles();
    toolkit::startToolkit();
    // After the toolkit's exit routines, so that the report is written before they run.
    reportStateAtExit();
    buildEditorMenus();
    useBoardHistory();
    // Redraws walk only the items in view.
    boardList.useIndex(true);
    readout = createReadout();
    currentView = nullptr;
    currentView = createView();
    drawViewFrame(*currentView);
    drawGrid(*currentView);
    toolkit::setCursorColour(colourOfLayer(currentLayer));
    keepMemoryReserve();
    showInfoBox();
}

void runEditor()
{
    startEditor();
    toolkit::runEventLoop();
}

} // namespace editor
