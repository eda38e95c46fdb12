#pragma once
// The hosts this build can show the emulated PC on, one row each, named as CARVIX_VIDEO names
// them: natively an SDL window and headless, in a browser the page's canvas. Start-up picks a row
// and opens it; each host lives in a folder of its own beside this table.
#include "platform/pc/Host.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {

struct HostSettings;

struct HostKind {
    const char* name;
    // True when the host shows the screen to a user; a host that shows nothing has no display
    // unless a script plays.
    bool seen;
    // True when this host is the one to use without CARVIX_VIDEO, given the environment.
    bool (*isDefault)(const std::map<std::string, std::string>& environment);
    // Opens the host; null (with `error` set) when it cannot.
    std::unique_ptr<pc::Host> (*open)(const HostSettings& settings, std::string& error);
};

// The rows of this build, the preferred default first.
const std::vector<HostKind>& hostKinds();

// The row named `name`; null when this build has none of that name.
const HostKind* findHostKind(const std::string& name);

} // namespace host
