#include "board/BoardItem.h"

#include "board/ItemList.h"
#include "board/Layers.h"
#include "board/TextStream.h"

BoardItem::BoardItem()
    : layer(currentLayer)
    , colour(colourOfLayer(currentLayer))
{
}

// The base bodies: an operation a kind does not override does nothing. The screen operations
// (draw, erase, highlight, unhighlight, pick, retypeText) are the editor's; a board without a
// screen, such as Plotwell's, never shows anything.
void BoardItem::setPoint(int16_t, int16_t) {}
void BoardItem::setCircle(int16_t, int16_t, int16_t) {}
void BoardItem::setSegment(int16_t, int16_t, int16_t, int16_t) {}
void BoardItem::draw() {}
void BoardItem::erase() {}
void BoardItem::moveBy(int16_t, int16_t) {}
void BoardItem::copyBy(int16_t, int16_t) {}
void BoardItem::write(TextStream& out) const { out.print(" LEVEL %d\n", layer); }
void BoardItem::highlight() {}
void BoardItem::unhighlight() {}
void BoardItem::spare(int16_t, int16_t) {}
BoardItem* BoardItem::pick(int16_t, int16_t) { return nullptr; }
void BoardItem::retypeText() {}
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

void BoardItem::markGrid() {}
void BoardItem::rotateQuarter(int16_t, int16_t) {}
void BoardItem::figure(FigureSink&) const {}
