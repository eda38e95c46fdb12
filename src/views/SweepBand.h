#pragma once
// The swept band: a segment drawn again at every boundary point of an ellipse with half-axes a
// (across) and b (up and down), which fills a band with rounded ends. Draws in the colour, line
// style, write mode and viewport in force: a solid band in copy mode row by row, each dot once
// (gfx::sweptline), any other with the graphics library's line at every point. The centre line
// itself (no displacement across) is drawn after the band when `centre` is set, else left to
// the caller.
#include <cstdint>

namespace views {

void sweepBand(int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, int32_t a, int32_t b, bool centre = false);

} // namespace views
