/*
 * Maps a colour index to a byte of eight pixels for the two-colour screens: dark, fully lit, or an
 * alternating half tone.
 */
#include "toolkit/ColourMap.h"

namespace toolkit {

namespace {
constexpr uint8_t dark = 0x00;
constexpr uint8_t lit = 0xFF;
constexpr uint8_t halfTone = 0xAA;

constexpr uint8_t patterns[16] = {
    dark, dark, dark, dark, dark, dark, dark, lit,     // 0..7
    dark, lit,  lit,  lit,  dark, lit,  halfTone, lit, // 8..15
};
} // namespace

uint8_t monochromePattern(int colour)
{
    // Only the low four bits count, so colour 23 reads entry 7 and is lit.
    return patterns[colour & 15];
}

} // namespace toolkit
