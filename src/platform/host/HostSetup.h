#pragma once
// Chooses and installs the machine's host from the environment: CARVIX_VIDEO (a row of the host
// table: natively window or headless, a window when DISPLAY or WAYLAND_DISPLAY is set; the canvas
// in a browser), CARVIX_SCALE (1..8, 2),
// CARVIX_SCRIPT and CARVIX_SCRIPT_HOLD (1..1000, 4). Headless without a script has no screen a
// user could see: the machine is then fitted with no display adapter at all. Also installs the
// signal handlers. A script path that is not a readable regular file (a directory, a device, a
// pipe), or a script line that cannot be read or is too long, ends the program with status 1 and
// a message naming the file or the line, before anything is played.
#include <cstddef>
#include <map>
#include <string>

namespace host {

// The longest script line, in characters (without its line end).
inline constexpr std::size_t maxScriptLineLength = 1024;

struct HostSettings {
    std::string video;  // the row of the host table
    int scale = 2;
    std::string script;  // empty: live input
    int hold = 4;
};

// The settings from a set of environment variables (absent names are unset).
HostSettings settingsFrom(const std::map<std::string, std::string>& environment);

void startHost();

} // namespace host
