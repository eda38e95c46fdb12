#include "editor/EditorStart.h"

#include "board/Layers.h"
#include "board/screen/ViewItemScreen.h"
#include "editor/EditorMenus.h"
#include "editor/StateReport.h"
#include "toolkit/Cursor.h"
#include "toolkit/loop/EventLoop.h"
#include "toolkit/loop/StartToolkit.h"
#include "views/CoordinateReadout.h"
#include "views/ViewFrame.h"
#include "views/ViewGrid.h"
#include "views/ViewLifecycle.h"
#include "views/ViewWindow.h"

void startEditor()
{
    toolkit::heapReserve = 100000;
    toolkit::startToolkit();
    // After the toolkit's exit routines, so that the report is written before they run.
    reportStateAtExit();
    buildEditorMenus();
    // The board list exists from before the first line of the program and is empty here.
    installViewItemScreen();
    readout = createReadout();
    currentView = nullptr;
    currentView = createView();
    drawViewFrame(*currentView);
    drawGrid(*currentView);
    toolkit::setCursorColour(colourOfLayer(currentLayer));
    showInfoBox();
}

void runEditor()
{
    startEditor();
    toolkit::runEventLoop();
}
