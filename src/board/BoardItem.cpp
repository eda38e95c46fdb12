#include "board/BoardItem.h"

#include "board/ItemList.h"
#include "board/ItemScreen.h"
#include "board/Layers.h"
#include "board/TextStream.h"

#include <utility>

BoardItem::BoardItem()
    : layer(currentLayer)
    , colour(colourOfLayer(currentLayer))
{
}

namespace {
ItemScreen* installedScreen = nullptr;
}

ItemScreen* itemScreen() { return installedScreen; }
void setItemScreen(ItemScreen* screen) { installedScreen = screen; }

// The base bodies: an operation a kind does not override does nothing. The screen operations
// (draw, erase, highlight, unhighlight, pick, retypeText) go to the installed screen side, which
// treats each kind in its own way; a board without a screen, such as Plotwell's, shows nothing.
void BoardItem::setPoint(int16_t, int16_t) {}
void BoardItem::setCircle(int16_t, int16_t, int16_t) {}
void BoardItem::setSegment(int16_t, int16_t, int16_t, int16_t) {}
void BoardItem::draw()
{
    if (ItemScreen* screen = itemScreen()) screen->draw(*this);
}

void BoardItem::erase()
{
    if (ItemScreen* screen = itemScreen()) screen->erase(*this);
}

void BoardItem::moveBy(int16_t, int16_t) {}
void BoardItem::copyBy(int16_t, int16_t) {}
void BoardItem::write(TextStream& out) const { out.print(" LEVEL %d\n", layer); }
void BoardItem::highlight()
{
    if (ItemScreen* screen = itemScreen()) screen->highlight(*this);
}

void BoardItem::unhighlight()
{
    if (ItemScreen* screen = itemScreen()) screen->unhighlight(*this);
}

void BoardItem::spare(int16_t, int16_t) {}
BoardItem* BoardItem::pick(int16_t x, int16_t y)
{
    ItemScreen* screen = itemScreen();
    return screen ? screen->pick(*this, x, y) : nullptr;
}

void BoardItem::retypeText()
{
    if (ItemScreen* screen = itemScreen()) screen->retypeText(*this);
}

BoardPoint BoardItem::minCorner() { return {}; }
BoardPoint BoardItem::maxCorner() { return {}; }

void BoardItem::setLayer(int16_t n)
{
    layer = n;
    colour = colourOfLayer(n);
}

void BoardItem::placeCopy(std::unique_ptr<BoardItem> copy, int16_t dx, int16_t dy)
{
    BoardItem* added = boardList.add(std::move(copy));
    added->moveBy(dx, dy);
    added->draw();
}

void BoardItem::swapState(BoardItem& other)
{
    std::swap(layer, other.layer);
    std::swap(colour, other.colour);
}

void BoardItem::markGrid() {}
void BoardItem::rotateQuarter(int16_t, int16_t) {}
void BoardItem::figure(FigureSink&) const {}
