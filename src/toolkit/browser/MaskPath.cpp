/*
 * String helpers for search masks made of a drive, a directory, a name and an extension. splitMask
 * cuts a mask into these parts, and parentDirectory drops the last directory. normaliseMask turns
 * typed text into an upper-case absolute mask with a drive. It resolves "." and ".." and fills in
 * a missing drive or directory from the current ones.
 */
#include "toolkit/browser/MaskPath.h"

#include <cctype>
#include <vector>

namespace toolkit {

MaskParts splitMask(const std::string& mask)
{
    MaskParts parts;
    std::string rest = mask;
    // Only a colon in the second place marks a drive: "C:\A\B.TXT" gives "C:", "\A\", "B" and
    // ".TXT".
    if (rest.size() >= 2 && rest[1] == ':') {
        parts.drive = rest.substr(0, 2);
        rest.erase(0, 2);
    }
    // Everything up to the last backslash, including it, is the directory.
    const auto slash = rest.rfind('\\');
    if (slash != std::string::npos) {
        parts.directory = rest.substr(0, slash + 1);
        rest.erase(0, slash + 1);
    }
    // The split is at the last dot, so "A.B.C" gives the name "A.B" and the extension ".C".
    const auto dot = rest.rfind('.');
    if (dot != std::string::npos) {
        parts.name = rest.substr(0, dot);
        parts.ext = rest.substr(dot);
    } else {
        parts.name = rest;
    }
    return parts;
}

std::string parentDirectory(const std::string& directory)
{
    // An empty directory or a one-character one such as "\" is its own parent.
    if (directory.size() <= 1) return directory;
    // Drop the trailing "\" and everything back to the one before it.
    const auto slash = directory.rfind('\\', directory.size() - 2);
    // Example: "\A\B\" finds the backslash at index 2 and gives "\A\". "A\" has no earlier
    // backslash and stays as it is.
    if (slash == std::string::npos) return directory;
    return directory.substr(0, slash + 1);
}

std::string normaliseMask(const std::string& typed, char currentDrive,
                          const std::function<std::string(char drive)>& currentDirectory)
{
    std::string text;
    for (char c : typed) text += char(std::toupper(uint8_t(c)));

    std::string drive;
    std::string rest = text;
    if (text.size() >= 2 && text[1] == ':') {
        drive = text.substr(0, 2);
        rest.erase(0, 2);
    } else {
        drive = std::string(1, currentDrive) + ":";
    }
    // Example: "*.C" on drive C with current directory "SRC" becomes "\SRC\*.C"; at the root it
    // becomes "\*.C".
    if (rest.empty() || rest[0] != '\\') {
        const std::string current = currentDirectory(drive[0]);
        rest = "\\" + current + (current.empty() ? "" : "\\") + rest;
    }

    std::vector<std::string> components;
    bool trailingSlash = false;  // the path names a directory: it ends in "\"
    std::size_t start = 0;
    // Walks the parts between backslashes. ".." drops the previous part (none at the root), and
    // "." and empty parts are skipped.
    while (start <= rest.size()) {
        const auto slash = rest.find('\\', start);
        const std::string part = rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") {
            if (!components.empty()) components.pop_back();
        } else if (part != "." && !part.empty()) {
            components.push_back(part);
        }
        if (slash == std::string::npos) {
            // The last part is empty only when rest ends in a backslash, which marks a directory.
            trailingSlash = part.empty();
            break;
        }
        start = slash + 1;
    }

    std::string result = drive;
    for (const std::string& part : components) result += "\\" + part;
    // A directory, or a path with no components left, gets a final backslash: "C:\SRC\..\*.C"
    // gives "C:\*.C", and "C:\.." gives "C:\".
    if (trailingSlash || result.find('\\') == std::string::npos) result += "\\";
    // Results longer than maskLength are cut, which can cut into the pattern.
    if (result.size() > maskLength) result.resize(maskLength);
    return result;
}

} // namespace toolkit
