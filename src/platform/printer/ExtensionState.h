#pragma once
// The printer extension's globals, kept in one place: its last status, the resolution of the
// open page and the texts behind far pointers of parameter records.
#include "platform/printer/PageFormat.h"

#include <cstdint>
#include <deque>
#include <string>

namespace printer {

struct ExtensionState {
    int16_t status = 0;
    bool pageOpen = false;
    PageFormat format;           // of the page opened last
    std::deque<std::string> farTexts;
};

ExtensionState& extensionState();

} // namespace printer
