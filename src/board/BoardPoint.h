#pragma once
// Board units: signed 16-bit integers with y pointing up.
#include <cstdint>

namespace board {

struct BoardPoint {
    int16_t x = 0;
    int16_t y = 0;
    friend bool operator==(BoardPoint, BoardPoint) = default;
};

struct BoardSegment {
    BoardPoint from;
    BoardPoint to;
    friend bool operator==(const BoardSegment&, const BoardSegment&) = default;
};

// Sums and differences of board coordinates keep their low 16 bits, as the board's 16-bit
// arithmetic always has.
constexpr int16_t wrap16(int32_t value) { return static_cast<int16_t>(static_cast<uint16_t>(value)); }

} // namespace board
