/*
 * Checks DOS 8.3 names and wildcard patterns, upper-cases ASCII letters, and lays names out in the
 * 11-character directory form that matching compares position by position. validForm splits a name
 * at its first dot and tests each part with isNameChar. directoryForm pads each part through
 * layOut, and matchesPattern compares the two forms, where a pattern's '?' accepts anything.
 */
#include "platform/dos/DosNames.h"

#include <cstring>

namespace dos {

namespace {

bool isNameChar(char c, bool wildcards)
{
    // The unsigned cast makes bytes 128 and up compare as large rather than negative, so they are
    // refused along with control characters and the blank.
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 128 || u <= ' ')
        return false;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    if (wildcards && (c == '?' || c == '*'))
        return true;
    return std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

bool validForm(std::string_view name, bool wildcards)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // Only the first dot splits. In "A.B.C" the extension is "B.C", and its dot fails isNameChar.
    size_t dot = name.find('.');
    std::string_view base = name.substr(0, dot);
    std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    // An empty base refuses names such as ".TXT".
    if (base.empty() || base.size() > 8 || ext.size() > 3)
        return false;
    for (char c : base)
        if (!isNameChar(c, wildcards))
            return false;
    for (char c : ext)
        if (!isNameChar(c, wildcards))
            return false;
    return true;
}

// Lays out one part in `width` characters: '*' fills the rest with '?', blanks pad.
void layOut(std::string& out, std::string_view part, size_t width)
{
    // Width is counted from where this part starts, so the extension can be appended after the
    // base already in `out`.
    size_t start = out.size();
    for (char c : part) {
        if (out.size() - start == width)
            break;
        if (c == '*') {
            out.append(width - (out.size() - start), '?');
            break;
        }
        out.push_back(c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c);
    }
    out.append(width - (out.size() - start), ' ');
}

} // namespace

bool isValidName(std::string_view name) { return validForm(name, false); }

bool isValidPattern(std::string_view pattern) { return validForm(pattern, true); }

std::string upperCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

std::string directoryForm(std::string_view name)
{
    std::string out;
    // Split at the dot, "." and ".." would have an empty base, so they are kept as they are and
    // padded to 11.
    if (name == "." || name == "..") {
        out = name;
        out.append(11 - name.size(), ' ');
        return out;
    }
    size_t dot = name.find('.');
    layOut(out, name.substr(0, dot), 8);
    layOut(out, dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1), 3);
    return out;
}

bool matchesPattern(std::string_view name, std::string_view pattern)
{
    std::string n = directoryForm(name);
    std::string p = directoryForm(pattern);
    // A pattern '?' also matches a padding blank. "RE?DME" laid out as "RE?DME  " therefore
    // matches "READMEX" and, through its blanks, nothing more.
    for (size_t i = 0; i < 11; ++i)
        if (p[i] != '?' && p[i] != n[i])
            return false;
    return true;
}

} // namespace dos
