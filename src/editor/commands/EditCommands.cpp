// DELETE, MOVE and COPY of one item: the user points at the item, answers the select question of
// each candidate under the point, newest first, and for MOVE and COPY rests the pointer on the
// destination before accepting.
#include "editor/commands/Commands.h"

#include "board/BoardHistory.h"
#include "board/ItemList.h"
#include "views/PromptLine.h"
#include "toolkit/Cursor.h"
#include "views/ItemPicking.h"
#include "views/ItemRenderer.h"
#include "views/ViewWindow.h"

namespace editor {

using board::BoardItem;
using board::BoardPoint;
using board::BoardStep;
using board::boardHistory;
using board::boardList;
using board::wrap16;
using views::ItemRenderer;
using views::currentRenderer;
using views::currentView;
using views::pickAt;
using views::pickPoint;
using views::showMessage;
using views::showPrompt;
using views::waitForPress;
using views::waitForRelease;

namespace {

constexpr uint16_t rightButton = 2;

enum class Action { remove, move, copy };

void editOneItem(Action action)
{
    static constexpr const char* names[] = {"DELETE", "MOVE", "COPY"};
    const BoardStep step(boardHistory, names[int(action)]);
    for (;;) {
        showPrompt("Select object: ");
        BoardPoint from;
        if (waitForPress(currentView, from.x, from.y) == rightButton) break;
        waitForRelease(currentView, from.x, from.y);
        const ItemRenderer renderer = currentRenderer();
        BoardItem* item = pickAt(renderer, boardList, from.x, from.y);
        BoardPoint to;
        if (action != Action::remove) pickPoint(currentView, to.x, to.y);
        if (!item) {
            showMessage("Nothing found!");
            continue;
        }
        const int16_t dx = wrap16(to.x - from.x);
        const int16_t dy = wrap16(to.y - from.y);
        switch (action) {
        case Action::remove:
            renderer.erase(*item);
            // A member of a complex leaves its complex; the complex goes when it is left empty.
            boardList.removeNested(item);
            break;
        case Action::move:
            renderer.erase(*item);
            boardList.moveItem(*item, dx, dy);
            renderer.draw(*item);
            break;
        case Action::copy:
            if (const BoardItem* copy = item->copyBy(dx, dy)) renderer.draw(*copy);
            break;
        }
    }
    showPrompt("");
    BoardPoint ignored;
    waitForRelease(currentView, ignored.x, ignored.y);
}

}  // namespace

uint16_t deleteItem(toolkit::Panel*, toolkit::HitArea*)
{
    editOneItem(Action::remove);
    return 0;
}

uint16_t moveItem(toolkit::Panel*, toolkit::HitArea*)
{
    editOneItem(Action::move);
    return 0;
}

uint16_t copyItem(toolkit::Panel*, toolkit::HitArea*)
{
    editOneItem(Action::copy);
    return 0;
}

} // namespace editor
