#include "views/ViewWindow.h"

#include "views/BoardDrawing.h"
#include "views/CoordinateReadout.h"

namespace views {

namespace {

// The list of views is built before any code runs and never destroyed, so that nothing runs on
// it after the screen has gone at the end of the run.
union ViewListStorage {
    PointerList list;
    ViewListStorage() : list() {}
    ~ViewListStorage() {}
};

ViewListStorage viewListStorage;

// The start spacing of the grid and of entered points, in board units.
constexpr int16_t startSpacing = 50;

} // namespace

ViewWindow* currentView = nullptr;
int16_t viewCount = 0;
PointerList& viewList = viewListStorage.list;
int16_t gridSpacing = startSpacing;
int16_t snapSpacing = startSpacing;
CoordinateReadout* readout = nullptr;

void resetViewGlobals()
{
    while (viewList.head) {
        auto* view = static_cast<ViewWindow*>(viewList.head->data);
        viewList.head = viewList.removeFrom(view, viewList.head);
        delete view;
    }
    currentView = nullptr;
    viewCount = 0;
    gridSpacing = startSpacing;
    snapSpacing = startSpacing;
    fastDrawing = 0;
    topDownRedraw = 1;
    delete readout;
    readout = nullptr;
}

} // namespace views
