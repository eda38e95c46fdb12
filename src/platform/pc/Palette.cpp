/*
 * Maps an EGA colour number to RGB, each gun adding 170 and 85 for its two bits; 20 gives (170,
 * 85, 0).
 */
#include "platform/pc/Palette.h"

namespace pc {

Rgb egaToRgb(int n)
{
    auto gun = [n](int high, int low) {
        return uint8_t(((n >> high) & 1) * 170 + ((n >> low) & 1) * 85);
    };
    return Rgb{gun(2, 5), gun(1, 4), gun(0, 3)};
}

} // namespace pc
