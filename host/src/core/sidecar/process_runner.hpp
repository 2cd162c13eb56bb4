#pragma once
// Runs a program to its end and captures what it writes. Blocking: callers run
// it on a worker thread. Safe to call from many threads at once; it installs no
// signal handlers and reaps only the child it started.

#include <filesystem>
#include <string>
#include <string_view>

#include "result.hpp"

namespace kestrova {

inline constexpr std::string_view kFailedToExecutePrefix = "Failed to execute: ";

struct ProcessEnd {
  enum class Kind { exited, signalled };
  Kind kind = Kind::exited;
  int code = 0;  // exit code, or the signal number that ended the process

  [[nodiscard]] bool succeeded() const { return kind == Kind::exited && code == 0; }
};

struct ProcessOutput {
  ProcessEnd end;
  std::string standard_output;
  std::string standard_error;
};

// Starts `program` with no arguments in `working_dir`, with standard input read
// from /dev/null and both output streams captured, and waits until it ends and
// both streams are closed. A start failure yields kFailedToExecutePrefix plus
// the system's message (for example "Permission denied" for a file that is not
// executable).
Result<ProcessOutput> run_process(const std::filesystem::path& program,
                                  const std::filesystem::path& working_dir);

}  // namespace kestrova
