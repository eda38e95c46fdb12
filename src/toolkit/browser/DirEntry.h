#pragma once
// The file browser's list: the drives, directories and files of one directory, in the order
// found (directories first, then the matching files, each as DOS returns them).
#include <cstdint>
#include <functional>
#include <string>

namespace toolkit {

namespace attribute {
inline constexpr uint8_t directory = 0x10;
} // namespace attribute

struct DirEntry {
    DirEntry* next = nullptr;
    DirEntry* prev = nullptr;
    char name[9] = {};   // name part, or a drive's letter and colon
    char ext[5] = {};    // extension with its dot; empty for drives and most directories
    uint8_t attributes = 0;

    bool isDirectory() const { return (attributes & attribute::directory) != 0; }
};

// The entries of one listing, owned: freed when the list is read anew and at the end.
class DirList {
public:
    DirList() = default;
    ~DirList() { clear(); }
    DirList(const DirList&) = delete;
    DirList& operator=(const DirList&) = delete;

    void clear();
    // Appends an entry for a DOS name ("NAME.EXT"), split at its dot.
    void add(const std::string& dosName, uint8_t attributes);
    DirEntry* first() const { return first_; }
    int size() const { return size_; }

private:
    DirEntry* first_ = nullptr;
    DirEntry* last_ = nullptr;
    int size_ = 0;
};

// The DOS directory services the browser reads with.
namespace browserDos {
// Calls `found` for each name (and its attributes) that find first/next gives for the path and
// the attribute mask; a path that cannot be searched gives nothing.
void search(const std::string& path, uint8_t attributes,
            const std::function<void(const std::string& name, uint8_t attributes)>& found);
// The current drive's letter.
char currentDrive();
// The drive's current directory without leading or trailing "\" ("" at the root).
std::string currentDirectory(char drive);
} // namespace browserDos

} // namespace toolkit
