#pragma once
// Runs a program in a directory and collects what it wrote on standard output and standard error,
// and its exit status.
#include <string>
#include <vector>

struct ProgramRun {
    std::string out;
    std::string err;
    int status = -1;  // the exit status, or -1 when the program did not exit normally
    bool timedOut = false;  // it was still running at the time limit and was killed
};

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& directory, const std::vector<std::string>& environment = {},
                      int timeLimitSeconds = 0);
