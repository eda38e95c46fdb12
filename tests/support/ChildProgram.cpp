/*
 * Starts a program as a forked child whose standard streams go to temporary files of its own, so a
 * test can poll the output, signal the child and reap it. The constructor writes the files and
 * builds argv and the merged environment before fork, so the child only opens files, sets limits
 * and execs. finish reaps the child and records its status, and the destructor calls it if the
 * child still runs before removing the files. runProgram chains construction, finish and reading
 * both outputs.
 */
#include "ChildProgram.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace test {

namespace {
// Counts the files this process made; together with the pid in the name it keeps names apart
// between test processes running side by side.
int fileCount = 0;
}

std::string temporaryFile(const std::string& stem, const std::string& text)
{
    // For example, stem "child_out" on the third call in process 4200 gives TempDir() +
    // "child_out_4200_3".
    const std::string path = ::testing::TempDir() + stem + "_" + std::to_string(getpid()) + "_"
        + std::to_string(++fileCount);
    // The unnamed stream is flushed and closed at the end of this statement, so the file holds the
    // text before the path is returned; empty text makes an empty file.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ChildProgram::ChildProgram(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& environment)
    : ChildProgram(ProgramCall{.program = program, .args = args, .environment = environment})
{
}

ChildProgram::ChildProgram(const ProgramCall& call)
{
    // Both files must exist before fork, because the child opens them without O_CREAT.
    outPath_ = temporaryFile("child_out", "");
    errPath_ = temporaryFile("child_err", "");
    // Without input the child reads /dev/null and gets end of file at once, rather than the test's
    // own standard input.
    if (!call.input.empty()) inputPath_ = temporaryFile("child_in", call.input);
    std::vector<std::string> environment = call.environment;
    if (!call.script.empty()) {
        scriptPath_ = temporaryFile("child_script", call.script);
        environment.push_back("CARVIX_SCRIPT=" + scriptPath_);
    }
    std::vector<std::string> argStrings{call.program};
    argStrings.insert(argStrings.end(), call.args.begin(), call.args.end());
    std::vector<char*> argv;
    // These pointers point into argStrings, which must stay alive up to execvpe; the child keeps
    // its copy of the memory after fork.
    for (std::string& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The settings replace this process's ones of the same name; "-NAME" removes NAME.
    const auto nameOf = [](const std::string& setting) {
        const std::string s = setting[0] == '-' ? setting.substr(1) : setting;
        return s.substr(0, s.find('='));
    };
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
        bool replaced = false;
        // An inherited entry is dropped when any setting names it, whether that setting sets the
        // name or removes it.
        for (const std::string& setting : environment) replaced |= nameOf(setting) == nameOf(*e);
        if (!replaced) envStrings.emplace_back(*e);
    }
    // A name set twice takes its last value, as in a shell.
    for (std::size_t i = 0; i < environment.size(); ++i) {
        bool setLater = false;
        // For example {"A=1", "-A"} leaves A unset, since A=1 is set later by "-A" and "-A" itself
        // adds nothing; {"-A", "A=2"} gives A=2.
        for (std::size_t j = i + 1; j < environment.size(); ++j) setLater |= nameOf(environment[j]) == nameOf(environment[i]);
        if (environment[i][0] != '-' && !setLater) envStrings.push_back(environment[i]);
    }
    std::vector<char*> envp;
    for (std::string& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string inputPath = inputPath_.empty() ? "/dev/null" : inputPath_;

    // When fork fails, pid_ is -1, so started() is false and the destructor skips finish.
    pid_ = fork();
    if (pid_ == 0) {
        const int out = ::open(outPath_.c_str(), O_WRONLY | O_TRUNC);
        // With errorsIntoOutput both descriptors share one open file, so writes to either stream
        // land in the order they were made.
        const int err = call.errorsIntoOutput ? out : ::open(errPath_.c_str(), O_WRONLY | O_TRUNC);
        const int in = ::open(inputPath.c_str(), O_RDONLY);
        dup2(out, 1);
        dup2(err, 2);
        dup2(in, 0);
        // A signal the test runner ignores would stay ignored across exec.
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::signal(s, SIG_DFL);
        if (call.addressSpaceKb > 0) {
            // The limit is in bytes, with soft and hard limits equal; 65536 kB gives 67108864.
            const rlimit limit{rlim_t(call.addressSpaceKb) * 1024, rlim_t(call.addressSpaceKb) * 1024};
            // Status 126 marks a failed setup step in the child, and 127 marks a failed exec; both
            // reach the test through status().
            if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
        }
        if (call.fileSizeBytes > 0) {
            // A write past the limit fails with an error the program sees, instead of a signal.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(call.fileSizeBytes), rlim_t(call.fileSizeBytes)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
        }
        if (!call.directory.empty() && chdir(call.directory.c_str()) != 0) _exit(126);
        // A name without a slash is looked up in PATH.
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
}

ChildProgram::~ChildProgram()
{
    // finish(0) checks once, then kills the child and waits for it, so the child is reaped before
    // its files are removed.
    if (pid_ > 0) finish(0);
    std::remove(outPath_.c_str());
    std::remove(errPath_.c_str());
    if (!inputPath_.empty()) std::remove(inputPath_.c_str());
    if (!scriptPath_.empty()) std::remove(scriptPath_.c_str());
}

bool ChildProgram::waitForOutput(const std::string& text, double seconds)
{
    // The whole output file is reread every 10 ms; the check after the loop still catches text
    // written in the last interval, and with 0 seconds it is the only check.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (out().find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return out().find(text) != std::string::npos;
}

void ChildProgram::signal(int number)
{
    // After finish, pid_ is -1, so a later signal sends nothing.
    if (pid_ > 0) ::kill(pid_, number);
}

bool ChildProgram::finish(double seconds)
{
    if (pid_ <= 0) return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int raw = 0;
    bool ended = false;
    for (;;) {
        // WNOHANG lets the loop poll every 10 ms until the deadline instead of blocking.
        const pid_t r = waitpid(pid_, &raw, WNOHANG);
        if (r == pid_) {
            ended = true;
            break;
        }
        if (std::chrono::steady_clock::now() >= end) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!ended) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, &raw, 0);
    }
    // A death by any signal, including this SIGKILL, gives -1; exit(3) gives 3.
    status_ = ended && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // With pid_ at -1, a later finish returns false and leaves status_ unchanged.
    pid_ = -1;
    return ended;
}

std::string ChildProgram::out() const { return fileText(outPath_); }
std::string ChildProgram::err() const { return fileText(errPath_); }

ProgramRun runProgram(const ProgramCall& call, double seconds)
{
    ChildProgram child(call);
    ProgramRun run;
    // When fork failed, the run keeps status -1 and timedOut false.
    if (!child.started()) return run;
    // A limit of 0 or below becomes 1e9 seconds, in effect no limit.
    run.timedOut = !child.finish(seconds > 0 ? seconds : 1e9);
    run.status = child.status();
    run.out = child.out();
    run.err = child.err();
    return run;
}

} // namespace test
