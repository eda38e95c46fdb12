/*
 * Runs a program in a child process whose standard output and error go into two pipes, reads both
 * with poll until each reaches end of file or the time limit passes, then reaps the child. The
 * child changes directory, adds the environment settings and runs the program by path, exiting 126
 * when the directory change fails and 127 when execv fails. A limit of zero or less waits without
 * end.
 */
#include "RunProgram.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& directory, const std::vector<std::string>& environment,
                      int timeLimitSeconds)
{
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        close(outPipe[0]), close(outPipe[1]), close(errPipe[0]), close(errPipe[1]);
        if (chdir(directory.c_str()) != 0) _exit(126);
        // putenv keeps the pointer rather than a copy; the strings stay valid in the child's
        // memory until execv.
        for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // The parent must close the write ends, or read would never return zero after the child exits.
    close(outPipe[1]);
    close(errPipe[1]);
    ProgramRun run;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = 2;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeLimitSeconds);
    for (;;) {
        int wait = -1;
        if (timeLimitSeconds > 0) {
            // For a limit of 120 seconds, poll first waits at most about 120000 ms.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                kill(child, SIGKILL);
                run.timedOut = true;
                break;
            }
            wait = static_cast<int>(left.count());
        }
        if (open == 0 || poll(fds, 2, wait) < 0) break;
        for (int i = 0; i < 2; ++i) {
            // POLLHUP is included so a hung-up pipe is read once more, and that zero-length read
            // closes it.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    // Pipes stay open here only after a timeout or a poll failure.
    for (pollfd& f : fds)
        if (f.fd >= 0) close(f.fd);
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed at the time limit did not exit normally, so its status is -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
