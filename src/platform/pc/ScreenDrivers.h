#pragma once
// The screen drivers linked into the editor: "EGA/VGA" (modes 0 640x200, 1 640x350, 2 640x480,
// all 16 colours; the EGA's egaLow/egaHigh are modes 0 and 1, the VGA's vgaLow/vgaMedium/vgaHigh
// 0 to 2), "Hercules" (mode 0, 720x348 two colours) and "CGA" (modes 0 to 3 the 320x200
// four-colour modes, which the editor never uses and which are refused, mode 4 640x200 two
// colours). Opening a mode sets it on the machine's video BIOS and hands out a ScreenDevice over
// its memory.
#include "platform/graphics/Driver.h"

namespace pc {

gfx::DriverImage& egaVgaDriver();
gfx::DriverImage& herculesDriver();
gfx::DriverImage& cgaDriver();

} // namespace pc
