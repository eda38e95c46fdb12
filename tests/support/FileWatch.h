#pragma once
// A file that a program makes and removes again while it runs (a swap file, a work file), seen
// through the kernel's file events rather than by looking for it now and then.
#include <filesystem>
#include <string>

namespace test {

// Watches a path while a program runs: was a file by that name made there at some moment?
class FileWatch {
public:
    explicit FileWatch(const std::filesystem::path& watched);
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;
    // Whether the file was created (or renamed into place) since the watch began. The kernel keeps
    // the events until they are read, so a file that lived for a moment is not missed.
    bool seen();

private:
    int fd_ = -1;
    std::string name_;
    bool seen_ = false;
};

} // namespace test
