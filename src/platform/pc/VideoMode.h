#pragma once
// The screen modes the emulated adapters can show: their BIOS mode numbers, sizes and how their
// video memory is laid out.
#include <cstdint>

namespace pc {

enum class MemoryLayout : uint8_t {
    text,      // a text mode: nothing of it is emulated beyond its number
    planar16,  // four bit planes at A000, 80 bytes per row per plane (EGA, VGA)
    hercules,  // one plane at B000, four banks of 8192 bytes, 90 bytes per row
    cga2,      // one plane at B800, two banks of 8192 bytes, 80 bytes per row
};

struct VideoMode {
    uint8_t biosMode = 3;  // the BIOS's number for it (0040:0049); Hercules graphics is 6 by custom
    MemoryLayout layout = MemoryLayout::text;
    int width = 80;        // pixels (text modes: columns)
    int height = 25;

    bool graphics() const { return layout != MemoryLayout::text; }
    bool twoColour() const { return layout == MemoryLayout::hercules || layout == MemoryLayout::cga2; }
    bool operator==(const VideoMode&) const = default;
};

namespace modes {
inline constexpr VideoMode text80{3, MemoryLayout::text, 80, 25};
inline constexpr VideoMode mono80{7, MemoryLayout::text, 80, 25};
inline constexpr VideoMode cga640x200{6, MemoryLayout::cga2, 640, 200};
inline constexpr VideoMode ega640x200{0x0E, MemoryLayout::planar16, 640, 200};
inline constexpr VideoMode ega640x350{0x10, MemoryLayout::planar16, 640, 350};
inline constexpr VideoMode vga640x480{0x12, MemoryLayout::planar16, 640, 480};
inline constexpr VideoMode herc720x348{6, MemoryLayout::hercules, 720, 348};
} // namespace modes

} // namespace pc
