#include "ChildProgram.h"

#include <fcntl.h>
#include <signal.h>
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
int fileCount = 0;
}

std::string temporaryFile(const std::string& stem, const std::string& text)
{
    const std::string path = ::testing::TempDir() + stem + "_" + std::to_string(getpid()) + "_"
        + std::to_string(++fileCount);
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
{
    outPath_ = temporaryFile("child_out", "");
    errPath_ = temporaryFile("child_err", "");
    std::vector<std::string> argStrings{program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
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
        for (const std::string& setting : environment) replaced |= nameOf(setting) == nameOf(*e);
        if (!replaced) envStrings.emplace_back(*e);
    }
    for (const std::string& setting : environment)
        if (setting[0] != '-') envStrings.push_back(setting);
    std::vector<char*> envp;
    for (std::string& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_ = fork();
    if (pid_ == 0) {
        const int out = ::open(outPath_.c_str(), O_WRONLY | O_TRUNC);
        const int err = ::open(errPath_.c_str(), O_WRONLY | O_TRUNC);
        const int in = ::open("/dev/null", O_RDONLY);
        dup2(out, 1);
        dup2(err, 2);
        dup2(in, 0);
        // A signal the test runner ignores would stay ignored across exec.
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::signal(s, SIG_DFL);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
}

ChildProgram::~ChildProgram()
{
    if (pid_ > 0) finish(0);
    std::remove(outPath_.c_str());
    std::remove(errPath_.c_str());
}

bool ChildProgram::waitForOutput(const std::string& text, double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (out().find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return out().find(text) != std::string::npos;
}

void ChildProgram::signal(int number)
{
    if (pid_ > 0) ::kill(pid_, number);
}

bool ChildProgram::finish(double seconds)
{
    if (pid_ <= 0) return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int raw = 0;
    bool ended = false;
    for (;;) {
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
    status_ = ended && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    pid_ = -1;
    return ended;
}

std::string ChildProgram::out() const { return fileText(outPath_); }
std::string ChildProgram::err() const { return fileText(errPath_); }

} // namespace test
