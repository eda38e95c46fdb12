#include "platform/printer/PageSpooler.h"

#include "platform/printer/PortCode.h"
#include "platform/printer/PrinterStatus.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace printer {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and tells whether the close went well (a device may report late errors).
    bool close()
    {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

int16_t writeWorkFile(const std::string& job, const std::string& workFile)
{
    std::FILE* raw = std::fopen(workFile.c_str(), "wb");
    if (!raw) return failureStatus(Failure::openWorkFile);
    File file(raw);
    bool written = std::fwrite(job.data(), 1, job.size(), raw) == job.size();
    written = std::fflush(raw) == 0 && written;
    written = std::fclose(file.release()) == 0 && written;
    return written ? statusOk : failureStatus(Failure::writeWorkFile);
}

// A port stands for a host device or for a plain file, which is made when it is missing. A device
// that is missing is never made: a plain file in the device directory would swallow the job while
// the printer is reported ready.
int openPort(const std::string& device)
{
    const bool deviceDirectory = device.rfind("/dev/", 0) == 0;
    const int create = deviceDirectory ? 0 : O_CREAT;
    return ::open(device.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | create, 0666);
}

int16_t copyToPort(const std::string& workFile, int portCode)
{
    File file(std::fopen(workFile.c_str(), "rb"));
    if (!file) return failureStatus(Failure::readWorkFile);

    const std::string device = hostPathForPort(portCode);
    if (device.empty()) return failureStatus(Failure::port, portTimeOut);
    Descriptor port(openPort(device));
    if (port.get() < 0) return failureStatus(Failure::port, portTimeOut);

    char buffer[8192];
    for (;;) {
        size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        if (n > 0 && !writeAll(port.get(), buffer, n)) return failureStatus(Failure::port, portIoError);
        if (n < sizeof buffer) break;
    }
    if (std::ferror(file.get())) return failureStatus(Failure::readWorkFile);
    if (!port.close()) return failureStatus(Failure::port, portIoError);
    return statusOk;
}

} // namespace

int16_t spoolPage(const std::string& job, const std::string& workFile, int portCode)
{
    if (int16_t status = writeWorkFile(job, workFile); status != statusOk) return status;
    if (portCode == portFile) return statusOk;
    return copyToPort(workFile, portCode);
}

} // namespace printer
