#include "board/screen/ViewItemScreen.h"

#include "board/ComplexItem.h"
#include "board/Figure.h"
#include "board/ItemList.h"
#include "board/Layers.h"
#include "board/PinItem.h"
#include "board/TextItem.h"
#include "board/TraceItem.h"
#include "editor/PromptLine.h"
#include "platform/graphics/Graphics.h"
#include "platform/pc/BiosKeyboard.h"
#include "toolkit/Input.h"
#include "toolkit/Text.h"
#include "toolkit/dialogs/Waits.h"
#include "toolkit/loop/EventLoop.h"
#include "views/BoardDrawing.h"
#include "views/Redraw.h"
#include "views/ViewColours.h"
#include "views/ViewMessage.h"
#include "views/ViewWindow.h"

#include <string>

namespace {

// Draws a figure into the current view with one pen; a pin's hole paints background (colour 1).
class ViewPainter final : public FigureSink {
public:
    ViewPainter(const Pen& pen, const ViewWindow* view) : m_pen(pen), m_view(view) {}

    void thinLine(BoardPoint from, BoardPoint to) override
    {
        drawBoardLine(m_pen, m_view, from.x, from.y, to.x, to.y);
    }
    void wideLine(BoardPoint from, BoardPoint to, int16_t width) override
    {
        drawWideLine(m_pen, m_view, from.x, from.y, to.x, to.y, width);
    }
    void disc(BoardPoint centre, int16_t diameter, bool hole) override
    {
        if (hole) {
            gfx::setcolor(viewColour(1));
            drawDisc(Pen(1), m_view, centre.x, centre.y, 0, 360, diameter);
        } else {
            drawDisc(m_pen, m_view, centre.x, centre.y, 0, 360, diameter);
        }
    }
    // The conic's circle is not shown on the screen.

private:
    Pen m_pen;
    const ViewWindow* m_view;
};

void paint(const BoardItem& item, int colour)
{
    if (!currentView) return;
    ViewPainter painter(Pen(colour), currentView);
    item.figure(painter);
}

// The figure in colour 15 combined by exclusive-or: drawn twice, the screen is as it was.
void paintExclusive(const BoardItem& item)
{
    gfx::setwritemode(gfx::xorPut);
    paint(item, 15);
    gfx::setwritemode(gfx::copyPut);
}

template <class Body>
void forEachMember(BoardItem& item, Body body)
{
    for (ItemNode* node = static_cast<ComplexItem&>(item).members().head(); node; node = node->next.get())
        body(*node->item);
}

bool inBox(BoardItem& item, int16_t x, int16_t y)
{
    const BoardPoint low = item.minCorner();
    const BoardPoint high = item.maxCorner();
    return x >= low.x && x <= high.x && y >= low.y && y <= high.y;
}

// The select question through the prompt line and point entry: the item is chosen when the left
// button (alone or with the right) went down.
BoardItem* askWithPrompt(BoardItem& item, const char* prompt)
{
    if (!currentView) return nullptr;
    showPrompt("%s", prompt);
    item.highlight();
    int16_t x, y;
    const uint16_t buttons = waitForPress(currentView, x, y);
    waitForRelease(currentView, x, y);
    item.unhighlight();
    return (buttons & 1) ? &item : nullptr;
}

// The select question of conics and complexes: no prompt, and the mouse buttons are read anywhere
// on the screen.
BoardItem* askAnywhere(BoardItem& item)
{
    viewMessage(currentView, "\nSelect? ");
    item.highlight();
    int16_t x, y;
    uint16_t buttons = 0;
    while ((buttons = toolkit::readPointer(x, y)) == 0)
        if (toolkit::breakPending()) break;
    while (toolkit::readPointer(x, y) != 0)
        if (toolkit::breakPending()) break;
    item.unhighlight();
    return (buttons & 1) ? &item : nullptr;
}

} // namespace

void ViewItemScreen::draw(BoardItem& item)
{
    switch (item.kind()) {
    case ItemKind::complex: redrawAll(static_cast<ComplexItem&>(item).members()); return;
    case ItemKind::conic: return;  // a conic shows nothing
    default:
        if (layerVisible(item.layer)) paint(item, item.colour);
        return;
    }
}

void ViewItemScreen::erase(BoardItem& item)
{
    gfx::setcolor(viewColour(1));
    if (!currentView) return;
    const ViewWindow* view = currentView;
    const Pen background(1);
    switch (item.kind()) {
    case ItemKind::conic: return;
    case ItemKind::complex: forEachMember(item, [](BoardItem& member) { member.erase(); }); return;
    case ItemKind::trace: {
        auto& trace = static_cast<TraceItem&>(item);
        drawBoardLine(background, view, trace.x1, trace.y1, trace.x2, trace.y2);
        drawWideLine(background, view, trace.x1, trace.y1, trace.x2, trace.y2, trace.width);
        return;
    }
    case ItemKind::pin: {
        auto& pin = static_cast<PinItem&>(item);
        drawDisc(background, view, pin.x, pin.y, 0, 360, pin.outerX);
        return;
    }
    default: paint(item, 1); return;
    }
}

void ViewItemScreen::highlight(BoardItem& item)
{
    switch (item.kind()) {
    case ItemKind::conic: return;
    case ItemKind::complex: forEachMember(item, [](BoardItem& member) { member.highlight(); }); return;
    case ItemKind::pin: paint(item, 15); return;  // paints over: the outer disc white, the hole
    default: paintExclusive(item); return;
    }
}

void ViewItemScreen::unhighlight(BoardItem& item)
{
    switch (item.kind()) {
    case ItemKind::conic: return;
    case ItemKind::complex: forEachMember(item, [](BoardItem& member) { member.unhighlight(); }); return;
    case ItemKind::pin: paint(item, item.colour); return;  // whatever the layer's visibility
    default: paintExclusive(item); return;
    }
}

BoardItem* ViewItemScreen::pick(BoardItem& item, int16_t x, int16_t y)
{
    switch (item.kind()) {
    case ItemKind::conic:
        return inBox(item, x, y) ? askAnywhere(item) : nullptr;
    case ItemKind::complex: {
        // Declined, or not under the point, the complex offers its members one by one.
        if (inBox(item, x, y))
            if (BoardItem* chosen = askAnywhere(item)) return chosen;
        return static_cast<ComplexItem&>(item).members().pickAt(x, y);
    }
    default:
        if (!inBox(item, x, y) || !layerVisible(item.layer)) return nullptr;
        return askWithPrompt(item, item.kind() == ItemKind::pin ? "\nSelect? " : "Select? ");
    }
}

void ViewItemScreen::retypeText(BoardItem& item)
{
    if (item.kind() != ItemKind::text) return;
    auto& text = static_cast<TextItem&>(item);
    gfx::setcolor(15);
    const char* prompt = "\nEnter New Text:  ";
    showPrompt("%s", prompt);
    // Keys one at a time, each echoed after the prompt: Enter ends, a backspace is dropped, and
    // the 80th key ends the input with the first 79 kept.
    std::string typed;
    int echoX = 2 + toolkit::textWidth(prompt);
    // The keys must reach the keyboard buffer: Enter and the cursor keys would otherwise work the
    // pointer.
    toolkit::setPointerEmulation(false);
    struct EmulationBack {
        ~EmulationBack() { toolkit::setPointerEmulation(true); }
    } emulationBack;
    for (int keys = 1; keys <= 80; ++keys) {
        int waiting = 0;
        while ((waiting = pc::bioskey(1)) == 0)
            if (toolkit::breakPending()) break;
        if (waiting == 0 || waiting == -1) break;  // a break ends the input
        const char c = static_cast<char>(pc::bioskey(0) & 0xFF);
        if (c == '\r') break;
        if (keys == 80) break;
        if (c == '\b') continue;
        if (c == '"') {  // a board file has no way to hold it in a text
            toolkit::refusalBeep();
            continue;
        }
        typed += c;
        const char echo[2] = {c, '\0'};
        gfx::setcolor(15);
        toolkit::drawText(echoX, 18, echo);
        echoX += toolkit::charWidth(static_cast<unsigned char>(c));
    }
    if (!typed.empty()) text.setText(typed.c_str(), text.size, text.angle);
}

void installViewItemScreen()
{
    static ViewItemScreen screen;
    setItemScreen(&screen);
}
