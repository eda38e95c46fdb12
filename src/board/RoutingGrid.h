#pragma once
// The routing grid: 220 x 160 cells of 50 x 50 board units covering the board area. Traces and
// pins mark the cells they cover as blocked.
#include <bitset>
#include <cstdint>

namespace board {

class RoutingGrid {
public:
    static constexpr int columns = 220;
    static constexpr int rows = 160;
    static constexpr int cellSize = 50;

    // Marks the cell (column, row); cells off the grid are ignored.
    void block(int column, int row);
    bool blocked(int column, int row) const;
    void clear() { cells_.reset(); }

private:
    std::bitset<columns * rows> cells_;  // index column + row * columns
};

extern RoutingGrid routingGrid;

} // namespace board
