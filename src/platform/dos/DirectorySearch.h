#pragma once
// DOS directory search: find first / find next over a path whose last component is a pattern.
// Files without the hidden, system or directory attribute are always found; those attributes are
// found only when the search's attribute mask holds them. Only entries with valid 8.3 names are
// seen, reported in upper case; below a drive's root, "." and ".." come first as DOS gives them.
#include "platform/dos/HostDirectory.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

struct FindData {
    uint8_t attributes = 0;
    uint16_t time = 0;
    uint16_t date = 0;
    uint32_t size = 0;
    char name[13] = {};

    // The search's own state (what DOS keeps in the reserved bytes of the transfer area).
    std::vector<HostEntry> pending;
    size_t next = 0;
};

// Errors: noMoreFiles when nothing (more) matches, pathNotFound when the directory is not there.
int findFirst(std::string_view pattern, uint8_t attributeMask, FindData& data);
int findNext(FindData& data);

} // namespace dos
