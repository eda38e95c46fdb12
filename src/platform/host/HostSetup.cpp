#include "platform/host/HostSetup.h"

#include "platform/host/HeadlessHost.h"
#include "platform/host/Script.h"
#include "platform/host/ScriptPlayer.h"
#include "platform/host/SdlHost.h"
#include "platform/pc/EventPump.h"
#include "platform/pc/Machine.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace host {

namespace {

int boundedNumber(const std::string& text, int low, int high, int fallback)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < low || value > high) return fallback;
    return int(value);
}

std::map<std::string, std::string> processEnvironment()
{
    std::map<std::string, std::string> env;
    for (const char* name : {"CARVIX_VIDEO", "CARVIX_SCALE", "CARVIX_SCRIPT", "CARVIX_SCRIPT_HOLD",
                             "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name)) env[name] = value;
    return env;
}

[[noreturn]] void scriptFailure(const std::string& message)
{
    std::fprintf(stderr, "carvix: %s\n", message.c_str());
    std::exit(1);
}

} // namespace

HostSettings settingsFrom(const std::map<std::string, std::string>& env)
{
    HostSettings s;
    const auto get = [&env](const char* name) {
        const auto it = env.find(name);
        return it == env.end() ? std::string() : it->second;
    };
    const std::string video = get("CARVIX_VIDEO");
    if (video == "window") s.window = true;
    else if (video == "headless") s.window = false;
    else s.window = !get("DISPLAY").empty() || !get("WAYLAND_DISPLAY").empty();
    s.scale = boundedNumber(get("CARVIX_SCALE"), 1, 8, 2);
    s.script = get("CARVIX_SCRIPT");
    s.hold = boundedNumber(get("CARVIX_SCRIPT_HOLD"), 1, 1000, 4);
    return s;
}

void startHost()
{
    const HostSettings settings = settingsFrom(processEnvironment());

    Script script;
    if (!settings.script.empty()) {
        std::ifstream in(settings.script, std::ios::binary);
        if (!in) scriptFailure("cannot open the input script " + settings.script);
        std::ostringstream text;
        text << in.rdbuf();
        ScriptError error;
        if (!parseScript(text.str(), script, error))
            scriptFailure(settings.script + " line " + std::to_string(error.line) + ": " + error.message);
    }

    std::unique_ptr<pc::Host> display;
    if (settings.window) {
        std::string error;
        display = SdlHost::open(settings.scale, error);
        if (!display) std::fprintf(stderr, "carvix: no window (%s)\n", error.c_str());
    }
    if (!display && settings.script.empty()) {
        // Nothing a user could see or type on: the machine has no display.
        pc::installMachine(std::make_unique<pc::Machine>(pc::Adapter::none));
    }
    if (!display) display = std::make_unique<HeadlessHost>();

    pc::Machine& machine = pc::machine();
    if (settings.script.empty()) machine.setHost(std::move(display));
    else machine.setHost(std::make_unique<ScriptPlayer>(std::move(script), settings.hold, std::move(display)));
    pc::installSignalHandlers();
}

} // namespace host
