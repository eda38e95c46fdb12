// The one runner of programs: what a call asks for reaches the program, and what the program did
// comes back, through a shell that reports what it was given.
#include "ChildProgram.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace test {
namespace {

// Runs the command through sh -c. The call's own arguments follow the command, so sh takes the
// first as $0 and the second as $1.
ProgramRun shell(const std::string& command, ProgramCall call = {}, double seconds = 20)
{
    call.program = "sh";  // looked up in PATH
    call.args.insert(call.args.begin(), {"-c", command});
    return runProgram(call, seconds);
}

TEST(RunProgram, WhatTheCallAsksForReachesTheProgram)
{
    setenv("CARVIX_RUNNER_KEPT", "kept", 1);
    setenv("CARVIX_RUNNER_GONE", "there", 1);
    const std::string folder = std::filesystem::canonical(::testing::TempDir()).string();
    ProgramCall call;
    call.args = {"first", "second word"};
    // Entries apply in order: the later CARVIX_RUNNER_SET wins, and a leading minus removes a
    // variable the test process set, so the shell sees it as unset.
    call.environment = {"CARVIX_RUNNER_SET=first", "-CARVIX_RUNNER_GONE", "CARVIX_RUNNER_SET=set"};
    call.script = "wait 2\nkey ENTER\n";
    call.directory = folder;
    call.input = "typed\n";
    // The script reaches the program as a file named by CARVIX_SCRIPT, and the call's input
    // arrives on standard input, which cat copies out.
    const ProgramRun run = shell("echo \"$0|$1\"; echo \"$CARVIX_RUNNER_SET $CARVIX_RUNNER_KEPT ${CARVIX_RUNNER_GONE-unset}\";"
                                 "cat \"$CARVIX_SCRIPT\"; pwd; cat; echo to-errors >&2; exit 3",
                                 call);
    EXPECT_EQ(run.status, 3);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.out, "first|second word\nset kept unset\nwait 2\nkey ENTER\n" + folder + "\ntyped\n");
    EXPECT_EQ(run.err, "to-errors\n");
    // setenv changed this test process's own environment, so the variables are removed for the
    // tests that follow.
    unsetenv("CARVIX_RUNNER_KEPT");
    unsetenv("CARVIX_RUNNER_GONE");
}

TEST(RunProgram, ErrorsCanGoIntoTheOutputInTheOrderWritten)
{
    ProgramCall call;
    call.errorsIntoOutput = true;
    const ProgramRun run = shell("echo one; echo two >&2; echo three", call);
    EXPECT_EQ(run.out, "one\ntwo\nthree\n");
    EXPECT_EQ(run.err, "");
}

TEST(RunProgram, AProgramPastItsTimeIsKilled)
{
    // exec turns the shell into sleep, so the process that overruns is the one started. A killed
    // run reports status -1 and keeps what it wrote before the kill.
    const ProgramRun run = shell("echo started; exec sleep 30", {}, 0.5);
    EXPECT_TRUE(run.timedOut);
    EXPECT_EQ(run.status, -1);
    EXPECT_EQ(run.out, "started\n");
}

TEST(RunProgram, LimitsHoldForTheProgram)
{
    ProgramCall call;
    call.addressSpaceKb = 200000;
    call.fileSizeBytes = 51200;
    // A write past the size limit fails without killing the shell.
    const std::string file = temporaryFile("limited", "");
    // sh reports ulimit -f in 512-byte blocks, so 51200 bytes shows as 100. head stops at the
    // limit and fails, which prints refused.
    const ProgramRun run = shell("ulimit -v; ulimit -f; head -c 60000 /dev/zero > " + file + " || echo refused", call);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "200000\n100\nrefused\n");
    EXPECT_EQ(std::filesystem::file_size(file), 51200u);
    std::filesystem::remove(file);
}

TEST(RunProgram, AProgramThatCannotStartEndsWith127)
{
    // 127 is the status a shell gives for a command it cannot find.
    const ProgramRun run = runProgram({.program = "/nonexistent/program"}, 20);
    EXPECT_EQ(run.status, 127);
    EXPECT_FALSE(run.timedOut);
}

} // namespace
} // namespace test
