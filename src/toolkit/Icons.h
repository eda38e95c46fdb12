#pragma once
// The ten icons of the toolkit (format in Icon.h). The buttons carry their own colours 7, 8 and
// 15 and use the caller's default colour for black; the arrows are drawn wholly in the default
// colour.
#include <cstdint>

namespace toolkit {

extern const uint8_t* const okIcon;            // 38 x 15 raised button with OK
extern const uint8_t* const cancelIcon;        // 38 x 15 raised button with CANCEL
extern const uint8_t* const blankIcon;         // 38 x 15 raised button without text
extern const uint8_t* const buttonLeftIcon;    // 3 x 14 left edge of a raised bar
extern const uint8_t* const buttonMiddleIcon;  // 1 x 15 one column of a bar's middle
extern const uint8_t* const buttonRightIcon;   // 4 x 15 right edge of a bar with its shadow
extern const uint8_t* const scrollDownIcon;    // 18 x 18 outlined arrow pointing down
extern const uint8_t* const scrollUpIcon;      // 18 x 19 outlined arrow pointing up
extern const uint8_t* const increaseIcon;      // 23 x 15 outlined arrow pointing right
extern const uint8_t* const decreaseIcon;      // 25 x 14 outlined arrow pointing left

} // namespace toolkit
