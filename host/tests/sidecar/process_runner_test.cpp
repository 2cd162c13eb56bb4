/*
 * Starts real shell scripts through run_process and checks the two ways a call can turn out. A
 * program that started gives a ProcessOutput with both streams and how it ended, even when it
 * exits with an error or is killed. A program that could not be started gives a failed Result with
 * the system's message. The remaining tests fix the child's surroundings: standard input, working
 * folder and inherited descriptors.
 */
#include "sidecar/process_runner.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "scratch_folder.hpp"

namespace kestrova {
namespace {

using testing::ScratchFolder;

// Has to equal the 1048576 bytes that each head command emits below. That is far more than a pipe
// holds by default, so a writer blocks unless its stream is being drained.
constexpr std::size_t kOneMebibyte = std::size_t{1024} * 1024;

TEST(RunProcessTest, CapturesBothStreamsAndTheExitCode) {
  ScratchFolder folder;
  const auto program = folder.write_script("p", "printf 'out'; printf 'err' >&2; exit 3");
  // A nonzero exit is still an ok Result; the failure shows in end.succeeded().
  const Result<ProcessOutput> output = run_process(program, folder.path());
  ASSERT_TRUE(output.ok()) << output.error();
  EXPECT_EQ(output.value().standard_output, "out");
  EXPECT_EQ(output.value().standard_error, "err");
  EXPECT_EQ(output.value().end.kind, ProcessEnd::Kind::exited);
  EXPECT_EQ(output.value().end.code, 3);
  EXPECT_FALSE(output.value().end.succeeded());
}

TEST(RunProcessTest, ReportsTheSignalThatEndedTheProcess) {
  ScratchFolder folder;
  // $$ is the shell's own process id, so the started process itself dies from the signal. Had a
  // child of the shell been killed instead, the shell would exit normally with 128 + 9 = 137.
  const auto program = folder.write_script("p", "kill -KILL $$");
  const Result<ProcessOutput> output = run_process(program, folder.path());
  ASSERT_TRUE(output.ok()) << output.error();
  EXPECT_EQ(output.value().end.kind, ProcessEnd::Kind::signalled);
  EXPECT_EQ(output.value().end.code, SIGKILL);
  EXPECT_FALSE(output.value().end.succeeded());
}

// stderr is filled first: reading stdout alone would leave the child blocked
// on a full stderr pipe and the call would never return.
TEST(RunProcessTest, LargeOutputOnBothStreamsDoesNotDeadlock) {
  ScratchFolder folder;
  // The doubled backslash reaches the shell as '\0', and tr turns the zero bytes into letters. The
  // different letters let the comparison show both the stream and the order: all of the e block
  // must come before the E block.
  const auto program = folder.write_script("p",
                                           "head -c 1048576 /dev/zero | tr '\\0' e >&2\n"
                                           "head -c 1048576 /dev/zero | tr '\\0' o\n"
                                           "head -c 1048576 /dev/zero | tr '\\0' E >&2");
  const Result<ProcessOutput> output = run_process(program, folder.path());
  ASSERT_TRUE(output.ok()) << output.error();
  EXPECT_TRUE(output.value().end.succeeded());
  EXPECT_EQ(output.value().standard_output, std::string(kOneMebibyte, 'o'));
  EXPECT_EQ(output.value().standard_error,
            std::string(kOneMebibyte, 'e') + std::string(kOneMebibyte, 'E'));
}

TEST(RunProcessTest, StandardInputIsEmpty) {
  ScratchFolder folder;
  // cat copies its input until end of file, so "done" alone shows that the input was at its end
  // from the start. An inherited terminal could leave cat waiting.
  const auto program = folder.write_script("p", "cat; echo done");
  const Result<ProcessOutput> output = run_process(program, folder.path());
  ASSERT_TRUE(output.ok()) << output.error();
  EXPECT_EQ(output.value().standard_output, "done\n");
}

TEST(RunProcessTest, RunsInTheGivenWorkingFolder) {
  ScratchFolder folder;
  // The program lies in bin and runs in work, so a working folder taken from the program's own
  // path would be noticed. pwd -P prints the path with links resolved, which matches the canonical
  // path of ScratchFolder.
  const auto program = folder.write_script("bin/p", "pwd -P");
  std::filesystem::create_directories(folder.path() / "work");
  const Result<ProcessOutput> output = run_process(program, folder.path() / "work");
  ASSERT_TRUE(output.ok()) << output.error();
  EXPECT_EQ(output.value().standard_output, (folder.path() / "work").string() + "\n");
}

TEST(RunProcessTest, DescriptorsOpenedWithoutCloseOnExecAreNotInherited) {
  ScratchFolder folder;
  // The script below spells this number out, so the two have to change together.
  constexpr int kStrayFd = 57;
  ASSERT_EQ(::dup2(STDERR_FILENO, kStrayFd), kStrayFd);  // dup2 leaves close-on-exec off
  const auto program = folder.write_script(
      "p", "if [ -e /proc/self/fd/57 ]; then echo leaked; else echo closed; fi");
  // The descriptor is closed before the first ASSERT, which would leave the test at once on
  // failure and keep it open for later tests.
  const Result<ProcessOutput> output = run_process(program, folder.path());
  ::close(kStrayFd);
  ASSERT_TRUE(output.ok()) << output.error();
  EXPECT_EQ(output.value().standard_output, "closed\n");
}

// One file that exists but cannot be started, with the error text expected; name becomes the
// suffix of the test's name.
struct StartFailureCase {
  const char* name;
  std::string content;
  bool executable;
  std::string expected_error;
};

class RunProcessStartFailureTest : public ::testing::TestWithParam<StartFailureCase> {};

TEST_P(RunProcessStartFailureTest, IsReportedWithTheSystemMessage) {
  ScratchFolder folder;
  const auto program = folder.write_file("p", GetParam().content, GetParam().executable);
  const Result<ProcessOutput> output = run_process(program, folder.path());
  ASSERT_FALSE(output.ok());
  EXPECT_EQ(output.error(), GetParam().expected_error);
}

// UnknownFormat has the execute permission but neither a "#!" line nor a known binary format;
// execvp would hand such a file to the shell, so the expected error rules out that fallback. In
// MissingInterpreter the script itself exists, and "No such file or directory" refers to the
// interpreter named in its first line.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunProcessStartFailureTest,
    ::testing::Values(StartFailureCase{"NotExecutable", "#!/bin/sh\necho hi\n", false,
                                       "Failed to execute: Permission denied"},
                      StartFailureCase{"UnknownFormat", "\x01\x02 not a program\n", true,
                                       "Failed to execute: Exec format error"},
                      StartFailureCase{"MissingInterpreter", "#!/nonexistent/interpreter\n", true,
                                       "Failed to execute: No such file or directory"}),
    [](const ::testing::TestParamInfo<StartFailureCase>& param_info) {
      return std::string(param_info.param.name);
    });

TEST(RunProcessTest, MissingWorkingFolderIsAStartFailure) {
  ScratchFolder folder;
  const auto program = folder.write_script("p", "echo hi");
  // The program exists, so the message can come from nothing but the working folder, though it
  // reads the same as for a missing interpreter.
  const Result<ProcessOutput> output = run_process(program, folder.path() / "absent");
  ASSERT_FALSE(output.ok());
  EXPECT_EQ(output.error(), "Failed to execute: No such file or directory");
}

}  // namespace
}  // namespace kestrova
