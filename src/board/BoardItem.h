#pragma once
// The base of every board item: its layer, its drawing colour and the operations through which
// the rest of the system moves, copies, turns, measures and saves items without knowing their
// kind. How an item looks on a screen or a page is its figure (Figure.h); the board model knows
// no screen.
#include "board/BoardPoint.h"
#include "board/Layers.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace board {

class FigureSink;

// The six kinds of board item.
enum class ItemKind { vector, trace, conic, pin, text, complex };

class BoardItem {
public:
    BoardItem();  // layer = currentLayer, colour from the layer
    virtual ~BoardItem() = default;
    BoardItem(const BoardItem&) = delete;
    BoardItem& operator=(const BoardItem&) = delete;

    int16_t layer;
    int16_t colour;

    virtual void setPoint(int16_t x, int16_t y);
    virtual void setCircle(int16_t x, int16_t y, int16_t radius);
    virtual void setSegment(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    virtual void moveBy(int16_t dx, int16_t dy);
    // Puts a copy moved by (dx, dy) in front of the board list and returns it; a kind that is not
    // copied one by one (conic, complex) makes none and returns null.
    virtual BoardItem* copyBy(int16_t dx, int16_t dy);
    virtual void spare(int16_t a, int16_t b);
    virtual BoardPoint minCorner();
    virtual BoardPoint maxCorner();
    virtual void setLayer(int16_t n);
    virtual void rotateQuarter(int16_t p, int16_t q);

    // The item's own figure in board units (a complex has none: its members have theirs).
    virtual void figure(FigureSink& sink) const;

    virtual ItemKind kind() const = 0;

    // A copy of the item with all its fields (a complex's members copied too), on no list: the
    // undo history keeps it as the state an item on the board goes back to.
    virtual std::unique_ptr<BoardItem> clone() const = 0;
    // Exchanges every field with `other`, an item of the same kind made by `clone` of this one (a
    // complex exchanges its members' fields pair by pair). Undo and redo put a kept state back
    // into the very item on the board, so that nothing holding the item loses it.
    virtual void swapState(BoardItem& other);
    // True when the item is a complex, whose members the renderers walk themselves.
    bool isComplex() const { return kind() == ItemKind::complex; }

protected:
    // The layer and colour of this item given to a clone.
    void cloneBaseInto(BoardItem& copy) const { copy.layer = layer, copy.colour = colour; }

    // The end of every copy: the copy goes to the front of the board list (whichever list the
    // original is in) and moves by (dx, dy); it comes back for the caller to show.
    static BoardItem* placeCopy(std::unique_ptr<BoardItem> copy, int16_t dx, int16_t dy);

private:
    friend class SpatialIndex;
    static constexpr uint32_t noIndexSlot = UINT32_MAX;
    // Where the spatial index of the list the item is on keeps it; not copied, cloned or swapped.
    uint32_t indexSlot_ = noIndexSlot;
};

// Constructs an item as though `layer` were the current layer, as copies are made: a copy lies on
// the layer of its original whatever the current layer is. The current layer is put back.
template <class Item, class... Args>
std::unique_ptr<Item> makeOnLayer(int16_t layer, Args&&... args)
{
    struct Restore {
        int16_t saved = currentLayer;
        ~Restore() { currentLayer = saved; }
    } restore;
    currentLayer = layer;
    return std::make_unique<Item>(std::forward<Args>(args)...);
}

// The turn of the block-rotate command: (x, y) becomes (-y - p, x - q).
inline BoardPoint rotatedQuarter(BoardPoint point, int16_t p, int16_t q)
{
    return {wrap16(-point.y - p), wrap16(point.x - q)};
}

} // namespace board
