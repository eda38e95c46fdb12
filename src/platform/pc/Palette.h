#pragma once
// The 16-entry palette of the colour screens. Each entry is an EGA colour number 0..63:
// bit 0 blue 2/3, bit 1 green 2/3, bit 2 red 2/3, bit 3 blue 1/3, bit 4 green 1/3, bit 5 red 1/3.
#include <array>
#include <cstdint>

namespace pc {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The colour an EGA colour number shows as (each gun 0, 85, 170 or 255).
Rgb egaToRgb(int egaNumber);

class Palette {
public:
    static constexpr std::array<uint8_t, 16> defaults{0, 1, 2, 3, 4, 5, 20, 7,
                                                      56, 57, 58, 59, 60, 61, 62, 63};

    Palette() : entries_(defaults) {}

    int entry(int index) const { return entries_[index & 15]; }
    void setEntry(int index, int egaNumber) { entries_[index & 15] = uint8_t(egaNumber & 63); }
    void reset() { entries_ = defaults; }
    Rgb rgb(int index) const { return egaToRgb(entries_[index & 15]); }

    bool operator==(const Palette&) const = default;

private:
    std::array<uint8_t, 16> entries_;
};

} // namespace pc
