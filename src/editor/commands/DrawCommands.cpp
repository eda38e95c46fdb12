// LINE, TRACE and PIN: new vectors and traces drawn in chains with a rubber band, and pins placed
// one per click, all on the current layer, added to the board and drawn in the current view.
#include "editor/commands/Commands.h"

#include "board/BoardHistory.h"
#include "board/ItemList.h"
#include "board/PinItem.h"
#include "board/TraceItem.h"
#include "board/VectorItem.h"
#include "views/PromptLine.h"
#include "platform/graphics/Graphics.h"
#include "toolkit/Cursor.h"
#include "views/BoardDrawing.h"
#include "views/ItemRenderer.h"
#include "views/Pen.h"
#include "views/ViewWindow.h"

#include <memory>

namespace {

constexpr uint16_t rightButton = 2;

// The rubber band from `from` to `to` in exclusive-or: drawing it twice leaves the screen as it was.
void drawBand(BoardPoint from, BoardPoint to)
{
    gfx::setwritemode(1);
    const Pen pen(15);
    drawBoardLine(pen, currentView, from.x, from.y, to.x, to.y);
    gfx::setwritemode(0);
}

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
        BoardPoint end = start;
        for (;;) {
            showPrompt("Enter second coordinate: ");
            toolkit::hideCursor();
            BoardPoint point;
            uint16_t buttons;
            do {
                buttons = pickPoint(currentView, point.x, point.y);
                if (point != end) {
                    gfx::setwritemode(1);
                    const Pen pen(15);
                    drawBoardLine(pen, currentView, start.x, start.y, end.x, end.y);
                    drawBoardLine(pen, currentView, start.x, start.y, point.x, point.y);
                    gfx::setwritemode(0);
                    end = point;
                }
            } while (buttons == 0);
            toolkit::showCursor();
            if (buttons == rightButton) {
                toolkit::hideCursor();
                drawBand(start, point);
                toolkit::showCursor();
                BoardPoint released;
                waitForRelease(currentView, released.x, released.y);
                break;
            }
            toolkit::hideCursor();
            // A segment of no length makes nothing; the band lies exactly under the new item.
            if (point != start)
                currentRenderer().draw(*boardList.add(std::make_unique<Segment>(start.x, start.y, point.x, point.y)));
            toolkit::showCursor();
            // The next segment starts where this one ended, not where the button went up.
            BoardPoint released;
            waitForRelease(currentView, released.x, released.y);
            start = end = point;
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
        toolkit::hideCursor();
        currentRenderer().draw(*pin);
        toolkit::showCursor();
        BoardPoint released;
        waitForRelease(currentView, released.x, released.y);
    }
    showPrompt("");
    BoardPoint ignored;
    waitForRelease(currentView, ignored.x, ignored.y);
    return 0;
}
