#pragma once
// DOS file names: the 8.3 form, upper-casing, and matching against wildcard patterns the way
// directory search does (the pattern and the name laid out as 8 + 3 characters, '*' filling the
// rest of its part with '?', '?' matching any character or none).
#include <string>
#include <string_view>

namespace dos {

// True for a name of 1 to 8 characters, optionally a dot and 0 to 3 more, of the characters DOS
// allows (letters of either case, digits and ! # $ % & ' ( ) - @ ^ _ ` { } ~). "." and ".." are not
// file names.
bool isValidName(std::string_view name);
// True when the name is valid with '?' and '*' allowed too.
bool isValidPattern(std::string_view pattern);

std::string upperCase(std::string_view text);

// The 11-character directory form of a name or pattern ("README.TXT" -> "README  TXT",
// "*.PCB" -> "????????PCB", "." -> ".          ").
std::string directoryForm(std::string_view name);

bool matchesPattern(std::string_view name, std::string_view pattern);

} // namespace dos
