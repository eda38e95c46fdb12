// LINE, TRACE and PIN: new vectors and traces drawn in chains with a rubber band, and pins placed
// one per click, all on the current layer, added to the board and drawn in the current view.
#include "editor/commands/Commands.h"

#include "board/BoardHistory.h"
#include "board/ItemList.h"
#include "board/PinItem.h"
#include "board/TraceItem.h"
#include "board/VectorItem.h"
#include "toolkit/CursorGuards.h"
#include "views/ItemRenderer.h"
#include "views/PromptLine.h"
#include "views/RubberBand.h"
#include "views/ViewWindow.h"

#include <memory>

namespace editor {

using board::BoardItem;
using board::BoardPoint;
using board::BoardStep;
using board::PinItem;
using board::TraceItem;
using board::VectorItem;
using board::boardHistory;
using board::boardList;
using board::defaultPin;
using views::BandShape;
using views::currentRenderer;
using views::currentView;
using views::followBand;
using views::showPrompt;
using views::waitForPress;
using views::waitForRelease;

namespace {

constexpr uint16_t rightButton = 2;

// The chain of LINE and TRACE: every accepted click adds one segment from the previous corner; a
// right click ends the chain and a right click at the first corner ends the command.
template <class Segment>
void drawChains(const char* name)
{
    for (;;) {
        showPrompt("Enter first coordinate: ");
        BoardPoint start;
        if (waitForPress(currentView, start.x, start.y) == rightButton) break;
        // Each chain is one step of the undo history.
        const BoardStep step(boardHistory, name);
        for (;;) {
            showPrompt("Enter second coordinate: ");
            BoardPoint point;
            const uint16_t buttons = followBand(BandShape::line, start, point);
            if (buttons == rightButton) {
                BoardPoint released;
                waitForRelease(currentView, released.x, released.y);
                break;
            }
            // A segment of no length makes nothing.
            if (point != start) {
                const toolkit::HiddenPointer hidden;
                currentRenderer().draw(*boardList.add(std::make_unique<Segment>(start.x, start.y, point.x, point.y)));
            }
            // The next segment starts where this one ended, not where the button went up.
            BoardPoint released;
            waitForRelease(currentView, released.x, released.y);
            start = point;
        }
    }
    showPrompt("");
    BoardPoint ignored;
    waitForRelease(currentView, ignored.x, ignored.y);
}

}  // namespace

uint16_t drawLines(toolkit::Panel*, toolkit::HitArea*)
{
    drawChains<VectorItem>("LINE");
    return 0;
}

uint16_t drawTraces(toolkit::Panel*, toolkit::HitArea*)
{
    drawChains<TraceItem>("TRACE");
    return 0;
}

uint16_t placePins(toolkit::Panel*, toolkit::HitArea*)
{
    const BoardStep step(boardHistory, "PIN");
    for (;;) {
        showPrompt("Enter center coordinate: ");
        BoardPoint centre;
        if (waitForPress(currentView, centre.x, centre.y) == rightButton) break;
        BoardItem* pin = boardList.add(std::make_unique<PinItem>(centre.x, centre.y, defaultPin));
        {
            const toolkit::HiddenPointer hidden;
            currentRenderer().draw(*pin);
        }
        BoardPoint released;
        waitForRelease(currentView, released.x, released.y);
    }
    showPrompt("");
    BoardPoint ignored;
    waitForRelease(currentView, ignored.x, ignored.y);
    return 0;
}

} // namespace editor
