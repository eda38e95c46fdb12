/*
 * Owns one descriptor, with -1 meaning none. Moves hand it over through release, so only one
 * object closes it.
 */
#include "platform/printer/FileDescriptor.h"

#include <unistd.h>

namespace printer {

FileDescriptor::~FileDescriptor()
{
    if (fd_ >= 0) ::close(fd_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.release();
    }
    return *this;
}

bool FileDescriptor::close()
{
    const int fd = release();
    return fd < 0 || ::close(fd) == 0;
}

} // namespace printer
