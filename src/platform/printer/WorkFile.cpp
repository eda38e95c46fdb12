#include "platform/printer/WorkFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace printer {

FileDescriptor createWorkFile(const std::string& name)
{
    struct stat info;
    if (::lstat(name.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) return FileDescriptor();
        if (::unlink(name.c_str()) != 0) return FileDescriptor();
    }
    // Exclusive creation fails on anything that appeared in the meantime, links included.
    return FileDescriptor(::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
}

void removeWorkFile(const std::string& name)
{
    struct stat info;
    if (::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(name.c_str());
}

} // namespace printer
