#pragma once
// The extension's work file, which every print job goes through. It is made anew for each page
// opened, never through a link: a stale regular file of that name is removed first, and a link,
// directory, device or FIFO of that name is refused, so that no file of the user's is overwritten
// or emptied through it.
#include "platform/printer/FileDescriptor.h"

#include <string>

namespace printer {

// The work file's name when the parameter record names none, in the current directory.
inline constexpr const char* defaultWorkFileName = "GRAFDRIV.GRF";

// The new, empty work file open for reading and writing; not valid when it cannot be made.
FileDescriptor createWorkFile(const std::string& name);

// Removes the work file when it is a regular file; leaves anything else of that name alone.
void removeWorkFile(const std::string& name);

} // namespace printer
