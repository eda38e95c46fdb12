#include "platform/printer/Prologue.h"

#include "platform/printer/FileDescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace printer {

namespace {

// The text of a regular file of at most maxPrologueBytes; none for anything else (a directory,
// FIFO or device never blocks or runs on: it is opened without waiting and passed over).
std::optional<std::string> readPrologueFile(const std::filesystem::path& name)
{
    FileDescriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid()) return std::nullopt;
    struct stat info;
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxPrologueBytes)
        return std::nullopt;
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > maxPrologueBytes) return std::nullopt;  // it grew while being read
    }
    return text;
}

} // namespace

std::optional<std::string> readPrologue(const std::vector<std::filesystem::path>& folders)
{
    for (const auto& folder : folders)
        if (auto text = readPrologueFile(folder / prologueFileName)) return text;
    return std::nullopt;
}

std::vector<std::filesystem::path> prologueFolders()
{
    std::vector<std::filesystem::path> folders{"."};
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) folders.push_back(program.parent_path());
    return folders;
}

} // namespace printer
