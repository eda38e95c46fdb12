#pragma once
// The coordinate readout: a small box near the bottom-left corner of the screen that shows the
// last board point entered, as " %05d,%05d". Point entry updates it with every point it reads.
#include <cstdint>

namespace toolkit {
struct Panel;
}

namespace views {

struct CoordinateReadout {
    int16_t lastX = 0;
    int16_t lastY = 0;
    toolkit::Panel* panel = nullptr;
};

// Opens the box at (15, getmaxy - 30), 100 by 20 pixels; it stays until the program ends.
CoordinateReadout* createReadout();

// Shows (x, y) unless it is the point shown already.
void updateReadout(CoordinateReadout& readout, int16_t x, int16_t y);

// The text of the box for a point: " 01250,00800"; a negative value keeps its sign inside the
// five places (" -0050,00100").
void readoutText(char (&text)[16], int16_t x, int16_t y);

} // namespace views
