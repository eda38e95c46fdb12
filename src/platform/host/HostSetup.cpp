/*
 * Turns the process environment into host settings and installs the machine's host from them.
 * startHost reads and parses any input script before a host is opened, so a bad script ends the
 * program with status 1 before any window appears. It then opens the chosen row of the host table.
 * When that fails, or the row shows nothing and no script plays, a machine with no display adapter
 * is installed, and a failed open is replaced by a headless host. A script wraps the host in a
 * ScriptPlayer, and the signal handlers are installed last.
 */
#include "platform/host/HostSetup.h"

#include "platform/host/HostTable.h"
#include "platform/pc/HeadlessHost.h"
#include "platform/host/Script.h"
#include "platform/host/ScriptPlayer.h"
#include "platform/pc/EventPump.h"
#include "platform/pc/ExitRoutines.h"
#include "platform/pc/Machine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace host {

namespace {

// Falls back on empty text, trailing characters or a value outside low..high: for 1..8 both "3x"
// and "9" give the fallback.
int boundedNumber(const std::string& text, int low, int high, int fallback)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < low || value > high) return fallback;
    return int(value);
}

std::map<std::string, std::string> processEnvironment()
{
    // Only these names are copied; a variable set to an empty string is still present in the map.
    std::map<std::string, std::string> env;
    for (const char* name : {"CARVIX_VIDEO", "CARVIX_SCALE", "CARVIX_SCRIPT", "CARVIX_SCRIPT_HOLD",
                             "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name)) env[name] = value;
    return env;
}

[[noreturn]] void scriptFailure(const std::string& message)
{
    // Prints the message with the program's prefix and ends with status 1; the call never returns.
    std::fprintf(stderr, "carvix: %s\n", message.c_str());
    pc::exitProgram(1);
}

// Closes a file descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Names the kind of a path that is not a regular file, for the failure message.
const char* kindOfFile(mode_t mode)
{
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// The whole text of the script file; ends the program with a message naming the file when it is
// not a regular file or cannot be read, or names the line that is longer than a script line may be.
std::string readScriptFile(const std::string& path)
{
    const std::string named = "the input script " + path;
    struct stat info {};
    // stat comes first, so a path that is not a regular file is reported by its kind before any
    // open is tried.
    if (::stat(path.c_str(), &info) != 0) scriptFailure("cannot open " + named + ": " + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) scriptFailure("cannot play " + named + ": it is " + kindOfFile(info.st_mode));
    // Not blocking, and checked again once open, should the name have changed to a pipe meanwhile.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) scriptFailure("cannot open " + named + ": " + std::strerror(errno));
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        scriptFailure("cannot play " + named + ": it is " + kindOfFile(info.st_mode));
    std::string text;
    char buffer[4096];
    std::size_t lineLength = 0;
    int line = 1;
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        // A read interrupted by a signal is simply retried.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) scriptFailure("cannot read " + named + ": " + std::strerror(errno));
        if (n == 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            // The line length excludes the newline, so a 1024-character line passes and its 1025th
            // character fails; a carriage return counts as a character, and line numbers start at
            // 1.
            if (buffer[i] == '\n') {
                lineLength = 0;
                ++line;
            } else if (++lineLength > maxScriptLineLength) {
                scriptFailure(path + " line " + std::to_string(line) + ": longer than "
                              + std::to_string(maxScriptLineLength) + " characters");
            }
        }
        // Bytes are kept exactly as read, line ends included.
        text.append(buffer, std::size_t(n));
    }
    return text;
}

} // namespace

HostSettings settingsFrom(const std::map<std::string, std::string>& env)
{
    HostSettings s;
    const auto get = [&env](const char* name) {
        const auto it = env.find(name);
        return it == env.end() ? std::string() : it->second;
    };
    const std::string video = get("CARVIX_VIDEO");
    // A CARVIX_VIDEO naming a row wins; otherwise the first row in table order whose isDefault
    // accepts the environment. Each build's table has a row that accepts any environment, so a
    // name is always chosen.
    if (findHostKind(video)) {
        s.video = video;
    } else {
        for (const HostKind& kind : hostKinds())
            if (kind.isDefault(env)) {
                s.video = kind.name;
                break;
            }
    }
    // Out-of-range or malformed values take the defaults: CARVIX_SCALE=12 gives 2.
    s.scale = boundedNumber(get("CARVIX_SCALE"), 1, 8, 2);
    s.script = get("CARVIX_SCRIPT");
    s.hold = boundedNumber(get("CARVIX_SCRIPT_HOLD"), 1, 1000, 4);
    return s;
}

void startHost()
{
    const HostSettings settings = settingsFrom(processEnvironment());

    Script script;
    if (!settings.script.empty()) {
        const std::string text = readScriptFile(settings.script);
        ScriptError error;
        // A parse error ends the program with a message naming the script line.
        if (!parseScript(text, script, error))
            scriptFailure(settings.script + " line " + std::to_string(error.line) + ": " + error.message);
    }

    // settingsFrom always names a row of this table, so the lookup finds one.
    const HostKind& kind = *findHostKind(settings.video);
    std::string error;
    std::unique_ptr<pc::Host> display = kind.open(settings, error);
    if (!display) std::fprintf(stderr, "carvix: no %s (%s)\n", kind.name, error.c_str());
    if (!display || (!kind.seen && settings.script.empty())) {
        // Nothing a user could see or type on: the machine has no display. A window that cannot
        // be opened counts as none, even under a script, rather than playing it unseen.
        pc::installMachine(std::make_unique<pc::Machine>(pc::Adapter::none));
        std::fprintf(stderr, "carvix: no display; run it with DISPLAY set to show a window, or with "
                             "CARVIX_VIDEO=headless and CARVIX_SCRIPT=file to play an input script\n");
    }
    // A failed open is replaced by a headless host, so the machine still gets a host.
    if (!display) display = std::make_unique<pc::HeadlessHost>();

    pc::Machine& machine = pc::machine();
    if (settings.script.empty()) machine.setHost(std::move(display));
    else machine.setHost(std::make_unique<ScriptPlayer>(std::move(script), settings.hold, std::move(display)));
    pc::installSignalHandlers();
}

} // namespace host
