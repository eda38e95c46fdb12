#pragma once
// The drawing attributes handed to every drawing operation: write mode, colour and line style.
#include <cstdint>

namespace views {

struct Pen {
    int16_t writeMode;  // 0 copy, 1 exclusive-or (lines and outlines; fills always copy)
    int16_t colour;     // palette index 0 to 15
    int16_t lineStyle;  // predefined line style number; 0 is solid

    explicit Pen(int colour);
};

} // namespace views
