#pragma once
// Input scripts: the text read into steps. A step is what one script line (or one part of a
// `click`, `key` or `type` line) does in one input poll, followed by the hold.
#include "platform/pc/HostEvent.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

struct ScriptStep {
    std::vector<pc::HostEvent> events;  // delivered together in the poll the step takes effect
    int extraPolls = 0;                  // `wait N`: polls that pass on top of the hold
    std::string shotFile;                // `shot FILE`: the screen is written here first
    int line = 0;                        // the script line the step comes from

    bool operator==(const ScriptStep&) const = default;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct Script {
    std::vector<ScriptStep> steps;
};

// Reads a whole script. On the first line that cannot be read, returns false with `error` set
// and leaves `script` unspecified.
bool parseScript(std::string_view text, Script& script, ScriptError& error);

} // namespace host
