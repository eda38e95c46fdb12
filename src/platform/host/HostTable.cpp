/*
 * Builds the table of hosts once, as a static, from the rows this build compiles in, and looks
 * rows up by name. Each row pairs a name with whether it is seen, a test for being the default and
 * an opener.
 */
#include "platform/host/HostTable.h"

#include "platform/host/HostSetup.h"
#include "platform/pc/HeadlessHost.h"

#ifdef __EMSCRIPTEN__
#include "platform/host/browser/BrowserHost.h"
#else
#include "platform/host/sdl/SdlHost.h"
#endif

namespace host {

namespace {

bool always(const std::map<std::string, std::string>&) { return true; }

#ifndef __EMSCRIPTEN__
bool displayNamed(const std::map<std::string, std::string>& env)
{
    // A display counts only when DISPLAY or WAYLAND_DISPLAY is set and non-empty.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const auto it = env.find(name);
        if (it != env.end() && !it->second.empty()) return true;
    }
    return false;
}

std::unique_ptr<pc::Host> openWindow(const HostSettings& settings, std::string& error)
{
    return SdlHost::open(settings.scale, error);
}

std::unique_ptr<pc::Host> openHeadless(const HostSettings&, std::string&)
{
    return std::make_unique<pc::HeadlessHost>();
}
#else
std::unique_ptr<pc::Host> openBrowser(const HostSettings&, std::string& error)
{
    return BrowserHost::open(error);
}
#endif

} // namespace

const std::vector<HostKind>& hostKinds()
{
    // Order matters: the window comes before headless, so a named display makes the window the
    // default, and headless, which accepts any environment, catches the rest.
    static const std::vector<HostKind> kinds = {
#ifdef __EMSCRIPTEN__
        {"browser", true, always, openBrowser},
#else
        {"window", true, displayNamed, openWindow},
        {"headless", false, always, openHeadless},
#endif
    };
    return kinds;
}

const HostKind* findHostKind(const std::string& name)
{
    // An exact, case-sensitive match; an empty or unknown name gives null.
    for (const HostKind& kind : hostKinds())
        if (name == kind.name) return &kind;
    return nullptr;
}

} // namespace host
