#pragma once
// Programs of the build (and the outside programs tests read their output with) started as child
// processes, so that tests can drive them as a user or a shell would: with arguments, environment
// settings, an input script, a working folder and limits; let them run, send them signals, and
// see how they ended and what they wrote. `runProgram` runs one to its end; `ChildProgram` is the
// same start for a test that acts while the program runs.
#include <string>
#include <vector>

namespace test {

// What to start and how.
struct ProgramCall {
    std::string program;                   // a path, or a name looked up in PATH
    std::vector<std::string> args;         // after the program's name
    std::vector<std::string> environment;  // "NAME=value" sets NAME, "-NAME" removes it
    std::string script;                    // an input script, played through CARVIX_SCRIPT
    std::string directory;                 // the working folder; empty: this process's
    std::string input;                     // what it reads on standard input
    bool errorsIntoOutput = false;         // standard error into the output, in the order written
    long addressSpaceKb = 0;               // the limit `ulimit -v` sets; 0: none
    long fileSizeBytes = 0;                // the largest file it may write (a longer write fails); 0: none
};

class ChildProgram {
public:
    explicit ChildProgram(const ProgramCall& call);
    // Starts `program` with `args` (after its name) and this process's environment changed by
    // `environment`.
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
    std::string outPath_, errPath_, inputPath_, scriptPath_;
};

struct ProgramRun {
    int status = -1;        // the exit status, or -1 when the program did not exit normally
    std::string out, err;   // what it wrote (with errorsIntoOutput, all of it in `out`)
    bool timedOut = false;  // it was still running at the time limit and was killed
};

// Runs the program to its end, at most `seconds` when that is above 0.
ProgramRun runProgram(const ProgramCall& call, double seconds = 0);

// Writes `text` to a new file under the test temporary directory and returns its path; each call
// gets a name of its own, so that tests running side by side never share one.
std::string temporaryFile(const std::string& stem, const std::string& text);

// The text of a file, empty when it cannot be read.
std::string fileText(const std::string& path);

} // namespace test
