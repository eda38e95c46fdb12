#pragma once
// Scope guards for the cursor discipline's paired calls, so that every path out of a drawing
// (an early return included) gives the pointer back exactly once:
//
//     {
//         const ProtectedRect guard({x1, y1, x2, y2});
//         ... draw into the rectangle ...
//     }   // unprotectRect
#include "toolkit/Cursor.h"
#include "toolkit/Input.h"
#include "toolkit/ScreenRect.h"

#include <cstdint>

namespace toolkit {

// protectRect for the rectangle now, unprotectRect at the end of the scope.
class ProtectedRect {
public:
    explicit ProtectedRect(const ScreenRect& rect) : wasShown_(protectRect(rect.x1, rect.y1, rect.x2, rect.y2)) {}
    ~ProtectedRect() { unprotectRect(wasShown_); }
    ProtectedRect(const ProtectedRect&) = delete;
    ProtectedRect& operator=(const ProtectedRect&) = delete;

private:
    uint8_t wasShown_;
};

// hideCursor now; at the end of the scope showCursor, if the pointer was shown before.
class HiddenPointer {
public:
    HiddenPointer() : wasShown_(inputState.cursorShown != 0) { hideCursor(); }
    ~HiddenPointer()
    {
        if (wasShown_) showCursor();
    }
    HiddenPointer(const HiddenPointer&) = delete;
    HiddenPointer& operator=(const HiddenPointer&) = delete;

private:
    bool wasShown_;
};

} // namespace toolkit
