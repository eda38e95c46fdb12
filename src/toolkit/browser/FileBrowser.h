#pragma once
// The file browser: a modal dialog listing the sub-directories and matching files of a search
// mask's directory seven rows at a time, in which the user walks into directories, up to the
// parent and up to the list of drives, types a name or a mask, and picks a file to load or names
// one to save.
#include <cstdint>

namespace toolkit {

// Sizes the caller's buffers must have: the mask (at most 79 characters) and the result (the
// mask's drive and directory followed by a name of at most 12 characters).
inline constexpr int browserMaskSize = 80;
inline constexpr int browserResultSize = 93;

// Opens the browser with its top-left corner at (x, y). Returns 1 when the user accepted with a
// non-empty name; `result` then holds the directory shown and the name, else it is empty. `mask`
// is left holding the directory finally shown followed by the caller's pattern.
uint8_t browseFiles(int x, int y, char* mask, char* result);

} // namespace toolkit
