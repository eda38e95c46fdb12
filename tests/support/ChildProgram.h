#pragma once
// A program of the build started as a child process with extra environment settings, its
// standard output and error collected, so that tests can drive it as a user or a shell would:
// let it run, send it signals, and see how it ended.
#include <string>
#include <vector>

namespace test {

class ChildProgram {
public:
    // Starts `program` with `args` (after its name) and this process's environment changed by
    // `environment`: "NAME=value" sets NAME, "-NAME" removes it.
    ChildProgram(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& environment);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool started() const { return pid_ > 0; }
    int pid() const { return pid_; }

    // Waits until the standard output holds `text`, at most `seconds`; false when it did not come.
    bool waitForOutput(const std::string& text, double seconds);
    void signal(int number);
    // Waits for the end, at most `seconds` (then the child is killed); true when it ended itself.
    bool finish(double seconds);

    // After finish: the exit status, or -1 when it did not exit normally; what it wrote.
    int status() const { return status_; }
    std::string out() const;
    std::string err() const;

private:
    int pid_ = -1;
    int status_ = -1;
    std::string outPath_, errPath_;
};

// Writes `text` to a new file under the test temporary directory and returns its path; each call
// gets a name of its own, so that tests running side by side never share one.
std::string temporaryFile(const std::string& stem, const std::string& text);

// The text of a file, empty when it cannot be read.
std::string fileText(const std::string& path);

} // namespace test
