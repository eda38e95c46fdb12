#pragma once
// The PostScript prologue file "gdhead.ps" that every PostScript page starts with.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace printer {

inline constexpr const char* prologueFileName = "gdhead.ps";

// The largest prologue the driver takes; a bigger file is no prologue.
inline constexpr long maxPrologueBytes = 1L << 20;

// The prologue's text from the first of `folders` that holds it as a regular file of at most
// maxPrologueBytes; none when no folder does.
std::optional<std::string> readPrologue(const std::vector<std::filesystem::path>& folders);

// The folders the PostScript driver looks in: the current directory, then the running
// program's own folder.
std::vector<std::filesystem::path> prologueFolders();

} // namespace printer
