#pragma once
// Search masks of the file browser: a drive ("C:"), a directory ("\BOARDS\"), and a file pattern
// ("*.PCB"), taken apart, put together and normalised as DOS paths.
#include <functional>
#include <string>

namespace toolkit {

// The longest mask the browser keeps (its buffer holds one byte more).
inline constexpr std::size_t maskLength = 79;

struct MaskParts {
    std::string drive;      // "C:" or empty
    std::string directory;  // "\" ... "\" or empty
    std::string name;       // up to the extension's dot
    std::string ext;        // with its dot, or empty
    std::string pattern() const { return name + ext; }
    std::string place() const { return drive + directory; }
};

// Splits a path the way DOS programs do: the drive when the second character is ":", the
// directory up to the last "\", then the name and the extension from the last ".".
MaskParts splitMask(const std::string& mask);

// The directory part with its last directory removed ("\A\B\" gives "\A\"); "\" stays "\".
std::string parentDirectory(const std::string& directory);

// A typed mask made absolute: upper case; the current drive when none is given; the drive's
// current directory (from `currentDirectory`, without leading or trailing "\") in front of a
// relative path; "." and ".." resolved; a result without any "\" gets one appended.
std::string normaliseMask(const std::string& typed, char currentDrive,
                          const std::function<std::string(char drive)>& currentDirectory);

} // namespace toolkit
