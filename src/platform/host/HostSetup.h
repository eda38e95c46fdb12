#pragma once
// Chooses and installs the machine's host from the environment: CARVIX_VIDEO (window or
// headless; a window when DISPLAY or WAYLAND_DISPLAY is set), CARVIX_SCALE (1..8, 2),
// CARVIX_SCRIPT and CARVIX_SCRIPT_HOLD (1..1000, 4). Headless without a script has no screen a
// user could see: the machine is then fitted with no display adapter at all. Also installs the
// SIGINT and SIGTERM handlers. A script that cannot be read ends the program with status 1 and a
// message naming its line, before anything is played.
#include <map>
#include <string>

namespace host {

struct HostSettings {
    bool window = false;
    int scale = 2;
    std::string script;  // empty: live input
    int hold = 4;
};

// The settings from a set of environment variables (absent names are unset).
HostSettings settingsFrom(const std::map<std::string, std::string>& environment);

void startHost();

} // namespace host
