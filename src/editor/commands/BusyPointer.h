#pragma once
// The hourglass as the pointer's shape while a long piece of work runs (a load, a block
// operation over many items); the arrow again when the scope ends.
#include "toolkit/Cursor.h"
#include "toolkit/PointerShapes.h"

namespace editor {

class BusyPointer {
public:
    BusyPointer() { toolkit::setCursorShape(toolkit::hourglassShape); }
    ~BusyPointer() { toolkit::setCursorShape(toolkit::arrowShape); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace editor
