#pragma once
// The one walk over the layers, the painting order of every renderer (the editor's views,
// Plotwell's printed page, its Gerber files and its PDF page): one pass for each layer from 7 down to 0 whose bit is set in the
// mask, so that layer 0 lands on top. Within a pass the items come in list order, newest first,
// and a complex is walked into its members (and theirs) in its place: each member appears in the
// pass of its own layer, whatever the complex's layer is. Items on layers outside 0 to 7 never
// appear. The walk only reads the board: which layers it visits is the mask's alone.
#include <cstdint>

namespace board {

class BoardItem;
class ItemList;
struct BoardArea;
struct FigureExtent;

class LayerPassVisitor {
public:
    virtual ~LayerPassVisitor() = default;
    // Called at the start of every pass, before its items.
    virtual void beginPass(int layer) { (void)layer; }
    // Called for every item, not a complex, that lies on the pass's layer.
    virtual void visit(const BoardItem& item, int layer) = 0;
    // In a walk over an area that the list's spatial index answers, asked before an item found by
    // the index is visited, with the extent the index keeps for it, before the item itself is
    // read: false leaves the item out. Members of complexes are visited without asking. The
    // backward walk asks a few items ahead of their turn: a visitor that does not want an item
    // then must not want it later in the walk (as a renderer whose drawing only hides more).
    virtual bool wanted(const FigureExtent& extent) { (void)extent; return true; }
    // Asked by the backward walk after every visit: true ends the walk there, when the visitor
    // wants none of the items still to come (as a renderer whose picture is wholly drawn).
    virtual bool finished() const { return false; }
};

void walkLayerPasses(const ItemList& list, uint16_t layerMask, LayerPassVisitor& visitor);

// The same passes over only the items whose figures may meet the area, as the list's spatial
// index finds them (a complex whole, when any member may), in the same order; without an index,
// or when it cannot answer, every item.
void walkLayerPasses(const ItemList& list, uint16_t layerMask, LayerPassVisitor& visitor, const BoardArea& area);

// The visits of walkLayerPasses (of the second, when an area is given) in exactly the reverse
// order: layer 0's pass first, each pass from its last item to its first, the top of the picture
// first. The items are gathered before the first visit; false, having visited nothing, when
// there is no memory for that. Through the index, the items are sorted into their passes by what
// the index keeps of them, and an item is read only once the visitor wants it. The walk ends early
// once the visitor says it has finished.
bool walkLayerPassesBackward(const ItemList& list, uint16_t layerMask, LayerPassVisitor& visitor, const BoardArea* area);

// The items of one pass alone.
void walkLayer(const ItemList& list, int layer, LayerPassVisitor& visitor);

} // namespace board
