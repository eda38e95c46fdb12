#include "views/ItemPicking.h"

#include "board/ComplexItem.h"
#include "board/ItemList.h"
#include "board/Layers.h"
#include "toolkit/Input.h"
#include "toolkit/Waits.h"
#include "views/ItemRenderer.h"
#include "views/PromptLine.h"

namespace views {

using board::BoardItem;
using board::BoardPoint;
using board::ComplexItem;
using board::ItemKind;
using board::ItemList;
using board::ItemNode;
using board::layerInMask;

namespace {

bool inBox(BoardItem& item, int16_t x, int16_t y)
{
    const BoardPoint low = item.minCorner();
    const BoardPoint high = item.maxCorner();
    return x >= low.x && x <= high.x && y >= low.y && y <= high.y;
}

// The select question through the prompt line and point entry: the item is chosen when the left
// button (alone or with the right) went down.
BoardItem* askWithPrompt(const ItemRenderer& renderer, BoardItem& item, const char* prompt)
{
    const ViewWindow* view = renderer.view();
    if (!view) return nullptr;
    showPrompt("%s", prompt);
    renderer.highlight(item);
    int16_t x, y;
    const uint16_t buttons = waitForPress(view, x, y);
    waitForRelease(view, x, y);
    renderer.unhighlight(item);
    return (buttons & 1) ? &item : nullptr;
}

// The select question of conics and complexes: no prompt is shown, and the mouse buttons are read
// anywhere on the screen.
BoardItem* askAnywhere(const ItemRenderer& renderer, BoardItem& item)
{
    renderer.highlight(item);
    int16_t x, y;
    uint16_t buttons = 0;
    while ((buttons = toolkit::readPointer(x, y)) == 0)
        if (toolkit::breakPending()) break;
    while (toolkit::readPointer(x, y) != 0)
        if (toolkit::breakPending()) break;
    renderer.unhighlight(item);
    return (buttons & 1) ? &item : nullptr;
}

} // namespace

BoardItem* pickItem(const ItemRenderer& renderer, BoardItem& item, int16_t x, int16_t y)
{
    switch (item.kind()) {
    case ItemKind::conic:
        return inBox(item, x, y) ? askAnywhere(renderer, item) : nullptr;
    case ItemKind::complex: {
        // Declined, or not under the point, the complex offers its members one by one.
        if (inBox(item, x, y))
            if (BoardItem* chosen = askAnywhere(renderer, item)) return chosen;
        return pickAt(renderer, static_cast<ComplexItem&>(item).members(), x, y);
    }
    default:
        if (!inBox(item, x, y) || !layerInMask(renderer.layerMask(), item.layer)) return nullptr;
        return askWithPrompt(renderer, item, item.kind() == ItemKind::pin ? "\nSelect? " : "Select? ");
    }
}

BoardItem* pickAt(const ItemRenderer& renderer, ItemList& list, int16_t x, int16_t y)
{
    for (ItemNode* node = list.head(); node; node = node->next.get())
        if (BoardItem* picked = pickItem(renderer, *node->item, x, y)) return picked;
    return nullptr;
}

} // namespace views
