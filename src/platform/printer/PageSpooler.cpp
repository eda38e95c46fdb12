#include "platform/printer/PageSpooler.h"

#include "platform/printer/FileDescriptor.h"
#include "platform/printer/PortCode.h"
#include "platform/printer/PrinterStatus.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace printer {

namespace {

int16_t writeWorkFile(const std::string& job, int fd)
{
    if (::ftruncate(fd, 0) != 0) return failureStatus(Failure::writeWorkFile);
    size_t done = 0;
    while (done < job.size()) {
        const ssize_t n = ::pwrite(fd, job.data() + done, job.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return failureStatus(Failure::writeWorkFile);
        done += static_cast<size_t>(n);
    }
    return statusOk;
}

// Whether `folder`, with every link and odd spelling resolved, is the device directory or lies in it.
bool inDeviceDirectory(const std::filesystem::path& folder)
{
    std::error_code error;
    const std::filesystem::path real = std::filesystem::weakly_canonical(std::filesystem::absolute(folder), error);
    if (error) return true;  // unknown: treat it as a device that is not there
    auto part = real.begin();
    return part != real.end() && ++part != real.end() && *part == "dev";
}

// A port stands for a host device or for a plain file. A missing plain file is made, but never
// through a link (a dangling link is a port that is not there) and never in the device
// directory, however it is reached: a plain file there would swallow the job while the printer
// is reported ready. The port is opened without waiting for it.
FileDescriptor openPort(const std::string& device)
{
    const int flags = O_WRONLY | O_APPEND | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    struct stat info;
    if (::lstat(device.c_str(), &info) == 0) return FileDescriptor(::open(device.c_str(), flags));
    if (errno != ENOENT) return FileDescriptor();
    const std::filesystem::path path(device);
    if (inDeviceDirectory(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."))) return FileDescriptor();
    return FileDescriptor(::open(device.c_str(), flags | O_CREAT | O_EXCL, 0666));
}

// Writes all of the data to a port opened without blocking; a port that takes nothing for
// portTimeLimitMs gives up. Returns 0 or the port status byte.
int writePort(int fd, const char* data, size_t size)
{
    using Clock = std::chrono::steady_clock;
    auto lastProgress = Clock::now();
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n > 0) {
            data += n;
            size -= static_cast<size_t>(n);
            lastProgress = Clock::now();
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return portIoError;
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastProgress).count();
        if (waited >= portTimeLimitMs) return portTimeOut;
        pollfd ready{fd, POLLOUT, 0};
        const int r = ::poll(&ready, 1, static_cast<int>(portTimeLimitMs - waited));
        if (r < 0 && errno != EINTR) return portIoError;
        if (r > 0 && (ready.revents & (POLLERR | POLLNVAL))) return portIoError;
    }
    return 0;
}

int16_t copyToPort(int workFile, int portCode)
{
    const std::string device = hostPathForPort(portCode);
    if (device.empty()) return failureStatus(Failure::port, portTimeOut);
    FileDescriptor port = openPort(device);
    if (!port.valid()) return failureStatus(Failure::port, portTimeOut);

    char buffer[8192];
    off_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(workFile, buffer, sizeof buffer, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failureStatus(Failure::readWorkFile);
        if (n == 0) break;
        offset += n;
        if (int portByte = writePort(port.get(), buffer, static_cast<size_t>(n)); portByte != 0)
            return failureStatus(Failure::port, portByte);
    }
    if (!port.close()) return failureStatus(Failure::port, portIoError);
    return statusOk;
}

} // namespace

int16_t spoolPage(const std::string& job, int workFile, int portCode)
{
    if (int16_t status = writeWorkFile(job, workFile); status != statusOk) return status;
    if (portCode == portFile) return statusOk;
    return copyToPort(workFile, portCode);
}

} // namespace printer
