#include "platform/printer/Prologue.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace printer {

std::optional<std::string> readPrologue(const std::vector<std::filesystem::path>& folders)
{
    for (const auto& folder : folders) {
        std::ifstream in(folder / prologueFileName, std::ios::binary);
        if (!in) continue;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) continue;
        return text;
    }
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
