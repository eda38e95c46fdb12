#pragma once
// Scope guards for the cursor discipline's paired calls, so that every path out of a drawing
// (an early return included) gives the pointer back exactly once:
//
//     {
//         const ProtectedRect guard({x1, y1, x2, y2});
//         ... draw into the rectangle ...
//     }   // unprotectRect
//
// HiddenPointer and ShownPointer put the pointer back as it was, not always shown or hidden, so
// that they nest: a routine that hides the pointer for its drawing, called inside another that
// has it hidden, leaves it hidden for the rest of the caller's drawing.
#include "toolkit/Cursor.h"
#include "toolkit/Input.h"
#include "toolkit/ScreenRect.h"

#include <cstdint>

namespace toolkit {

// protectRect for the rectangle now, unprotectRect at the end of the scope.
class ProtectedRect {
public:
    explicit ProtectedRect(const ScreenRect& rect) : wasShown_(protectRect(rect)) {}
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

// showCursor now, for a modal loop the user answers with the pointer; at the end of the scope
// hideCursor, if the pointer was hidden before.
class ShownPointer {
public:
    ShownPointer() : wasShown_(inputState.cursorShown != 0) { showCursor(); }
    ~ShownPointer()
    {
        if (!wasShown_) hideCursor();
    }
    ShownPointer(const ShownPointer&) = delete;
    ShownPointer& operator=(const ShownPointer&) = delete;

private:
    bool wasShown_;
};

} // namespace toolkit
