// BLOCK DELETE, BLOCK MOVE, BLOCK COPY and BLOCK ROTATE: every item that lies wholly inside a
// rectangle spanned with the mouse, on a visible layer, is deleted, moved, copied or turned.
#include "editor/commands/Commands.h"

#include "board/BoardHistory.h"
#include "board/ItemList.h"
#include "editor/commands/BusyPointer.h"
#include "views/ItemRenderer.h"
#include "views/PromptLine.h"
#include "views/RubberBand.h"
#include "views/ViewWindow.h"

namespace editor {

using board::BoardPoint;
using board::BoardStep;
using board::boardHistory;
using board::boardList;
using board::rotatedQuarter;
using board::wrap16;
using views::BandShape;
using views::RendererWatcher;
using views::currentRenderer;
using views::currentView;
using views::followBand;
using views::showMessage;
using views::showPrompt;
using views::waitForPress;
using views::waitForRelease;

namespace {

// Compared with ==, so only a return of exactly 2 counts as a right click; any other value accepts
// the point.
constexpr uint16_t rightButton = 2;

// Both corners are board coordinates taken from the current view.
struct Block {
    BoardPoint a;  // the first corner
    BoardPoint e;  // the opposite corner; the two may lie in any order
};

// Spans the rectangle with a rubber band and highlights what it encloses. False when the user
// right-clicks at the first corner: the command ends.
bool spanBlock(Block& block)
{
    // Repeats until a rectangle encloses something, or until a right click at the first corner
    // returns false.
    for (;;) {
        showPrompt("Enter first coordinate: ");
        if (waitForPress(currentView, block.a.x, block.a.y) == rightButton) return false;
        BoardPoint released;
        // The release is awaited so that the same press is not read again at the second corner.
        waitForRelease(currentView, released.x, released.y);
        showPrompt("Enter second coordinate: ");
        const uint16_t buttons = followBand(BandShape::rectangle, block.a, block.e);
        // A right click at the second corner drops this rectangle and asks for a first corner
        // again.
        if (buttons == rightButton) continue;
        waitForRelease(currentView, released.x, released.y);
        // Only when highlightIn finds items does the block count as spanned; otherwise the message
        // is shown and spanning starts over.
        if (currentRenderer().highlightIn(boardList, block.a.x, block.a.y, block.e.x, block.e.y)) return true;
        showMessage("Nothing found!");
    }
}

// Ends every block command the same way: the prompt is cleared and the release of the last click
// is awaited.
void endBlockCommand()
{
    showPrompt("");
    BoardPoint ignored;
    waitForRelease(currentView, ignored.x, ignored.y);
}

enum class Transfer { move, copy };

void moveOrCopyBlock(Transfer transfer)
{
    // One undo step, named after the command, covers whatever the command changes until the
    // function returns.
    const BoardStep step(boardHistory, transfer == Transfer::move ? "BLOCK MOVE" : "BLOCK COPY");
    Block block;
    if (spanBlock(block)) {
        const BoardPoint& a = block.a;
        const BoardPoint& e = block.e;
        showPrompt(transfer == Transfer::move ? "Move From: " : "Copy From: ");
        BoardPoint from;
        // A right click at the source point cancels: the highlight is removed and the board stays
        // as it was.
        if (waitForPress(currentView, from.x, from.y) == rightButton) {
            currentRenderer().unhighlightIn(boardList, a.x, a.y, e.x, e.y);
        } else {
            BoardPoint released;
            waitForRelease(currentView, released.x, released.y);
            showPrompt(transfer == Transfer::move ? "Move To: " : "Copy To: ");
            BoardPoint to;
            const uint16_t buttons = waitForPress(currentView, to.x, to.y);
            // The highlight is removed before the board changes, whether or not the destination
            // was accepted.
            currentRenderer().unhighlightIn(boardList, a.x, a.y, e.x, e.y);
            if (buttons != rightButton) {
                // The offset is the difference of the two clicks, taken through wrap16. With
                // from.x 100 and to.x 40, dx is -60.
                const int16_t dx = wrap16(to.x - from.x);
                const int16_t dy = wrap16(to.y - from.y);
                const BusyPointer busy;
                // The watcher is handed to the list operation along with the current renderer,
                // while the hourglass is shown for the length of the work.
                RendererWatcher screen(currentRenderer());
                if (transfer == Transfer::move) boardList.moveIn(a.x, a.y, e.x, e.y, dx, dy, &screen);
                else boardList.copyIn(a.x, a.y, e.x, e.y, dx, dy, &screen);
            }
        }
    }
    endBlockCommand();
}

}  // namespace

uint16_t blockDelete(toolkit::Panel*, toolkit::HitArea*)
{
    // Any press other than a right click at "Do Delete?" confirms the delete.
    const BoardStep step(boardHistory, "BLOCK DELETE");
    Block block;
    if (spanBlock(block)) {
        showPrompt("Do Delete? ");
        BoardPoint point;
        // A right click cancels; the highlighted items are only unhighlighted.
        if (waitForPress(currentView, point.x, point.y) == rightButton) {
            currentRenderer().unhighlightIn(boardList, block.a.x, block.a.y, block.e.x, block.e.y);
        } else {
            waitForRelease(currentView, point.x, point.y);
            const BusyPointer busy;
            RendererWatcher screen(currentRenderer());
            boardList.deleteIn(block.a.x, block.a.y, block.e.x, block.e.y, &screen);
        }
    }
    endBlockCommand();
    return 0;
}

uint16_t blockMove(toolkit::Panel*, toolkit::HitArea*)
{
    moveOrCopyBlock(Transfer::move);
    return 0;
}

uint16_t blockCopy(toolkit::Panel*, toolkit::HitArea*)
{
    moveOrCopyBlock(Transfer::copy);
    return 0;
}

uint16_t blockRotate(toolkit::Panel*, toolkit::HitArea*)
{
    // Turns can be repeated. After each turn the rectangle is turned as well and highlighted
    // again, so the next centre turns the same items; a right click at "Rotate About:" ends the
    // command.
    const BoardStep step(boardHistory, "BLOCK ROTATE");
    Block block;
    bool spanned = spanBlock(block);
    while (spanned) {
        showPrompt("Rotate About: ");
        BoardPoint centre;
        if (waitForPress(currentView, centre.x, centre.y) == rightButton) {
            currentRenderer().unhighlightIn(boardList, block.a.x, block.a.y, block.e.x, block.e.y);
            break;
        }
        waitForRelease(currentView, centre.x, centre.y);
        // The centre gives the two values for the turn. A centre at (10, 4) gives p = -4 - 10 =
        // -14 and q = 10 - 4 = 6.
        const int16_t p = wrap16(-centre.y - centre.x);
        const int16_t q = wrap16(centre.x - centre.y);
        {
            const BusyPointer busy;
            RendererWatcher screen(currentRenderer());
            boardList.rotateIn(block.a.x, block.a.y, block.e.x, block.e.y, p, q, &screen);
        }
        // The rectangle turns with the block, so that it encloses the turned items.
        block.a = rotatedQuarter(block.a, p, q);
        block.e = rotatedQuarter(block.e, p, q);
        BoardPoint released;
        waitForRelease(currentView, released.x, released.y);
        // If the turned rectangle encloses nothing, the user spans a new block; a right click at
        // its first corner ends the loop.
        if (!currentRenderer().highlightIn(boardList, block.a.x, block.a.y, block.e.x, block.e.y)) {
            showMessage("Nothing found!");
            spanned = spanBlock(block);
        }
    }
    endBlockCommand();
    return 0;
}

} // namespace editor
