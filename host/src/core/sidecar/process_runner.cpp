#include "sidecar/process_runner.hpp"
#include "system/unique_fd.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <utility>

namespace kestrova {
namespace {

constexpr int kFirstUnsharedFd = 3;
constexpr std::size_t kReadChunk = std::size_t{64} * 1024;

std::string system_message(int error_number) {
  return std::generic_category().message(error_number);
}

Error start_failure(int error_number) {
  return Error{std::string(kFailedToExecutePrefix) + system_message(error_number)};
}

struct Pipe {
  UniqueFd read_end;
  UniqueFd write_end;
};

// Close-on-exec, so that a program started concurrently from another thread
// never inherits this pipe and keeps it open.
Result<Pipe> make_pipe() {
  std::array<int, 2> fds{};
  if (::pipe2(fds.data(), O_CLOEXEC) != 0) {
    return start_failure(errno);
  }
  return Pipe{UniqueFd(fds[0]), UniqueFd(fds[1])};
}

class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  SpawnActions(SpawnActions&&) = delete;
  SpawnActions& operator=(SpawnActions&&) = delete;
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
};

class SpawnAttributes {
 public:
  SpawnAttributes() { posix_spawnattr_init(&attributes_); }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  SpawnAttributes(SpawnAttributes&&) = delete;
  SpawnAttributes& operator=(SpawnAttributes&&) = delete;
  ~SpawnAttributes() { posix_spawnattr_destroy(&attributes_); }
  posix_spawnattr_t* get() { return &attributes_; }

 private:
  posix_spawnattr_t attributes_{};
};

// Every step reports its errno-style code; 0 means success.
int prepare_actions(SpawnActions& actions, const Pipe& output, const Pipe& errors,
                    const std::filesystem::path& working_dir) {
  if (const int rc =
          posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
      rc != 0) {
    return rc;
  }
  if (const int rc =
          posix_spawn_file_actions_adddup2(actions.get(), output.write_end.get(), STDOUT_FILENO);
      rc != 0) {
    return rc;
  }
  if (const int rc =
          posix_spawn_file_actions_adddup2(actions.get(), errors.write_end.get(), STDERR_FILENO);
      rc != 0) {
    return rc;
  }
  // Descriptors opened elsewhere without close-on-exec must not leak either.
  if (const int rc = posix_spawn_file_actions_addclosefrom_np(actions.get(), kFirstUnsharedFd);
      rc != 0) {
    return rc;
  }
  return posix_spawn_file_actions_addchdir_np(actions.get(), working_dir.c_str());
}

// The host's threads may block signals or ignore SIGPIPE; the child starts
// with an empty mask and SIGPIPE at its default, as a program started from a
// shell would.
int prepare_attributes(SpawnAttributes& attributes) {
  sigset_t empty_mask;
  sigemptyset(&empty_mask);
  sigset_t default_signals;
  sigemptyset(&default_signals);
  sigaddset(&default_signals, SIGPIPE);
  if (const int rc = posix_spawnattr_setsigmask(attributes.get(), &empty_mask); rc != 0) {
    return rc;
  }
  if (const int rc = posix_spawnattr_setsigdefault(attributes.get(), &default_signals); rc != 0) {
    return rc;
  }
  return posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

// Drains both pipes together: a child that fills one pipe while the other is
// being read would otherwise block forever.
Status drain(UniqueFd& output_fd, UniqueFd& error_fd, std::string& output, std::string& errors) {
  std::array<pollfd, 2> watched{{{output_fd.get(), POLLIN, 0}, {error_fd.get(), POLLIN, 0}}};
  std::array<std::string*, 2> sinks{&output, &errors};
  std::array<UniqueFd*, 2> owners{&output_fd, &error_fd};
  std::array<char, kReadChunk> buffer{};
  while (watched[0].fd >= 0 || watched[1].fd >= 0) {
    if (::poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) {
        continue;
      }
      return Error{"Failed to read process output: " + system_message(errno)};
    }
    for (std::size_t index = 0; index < watched.size(); ++index) {
      if (watched[index].fd < 0 || watched[index].revents == 0) {
        continue;
      }
      const ssize_t count = ::read(watched[index].fd, buffer.data(), buffer.size());
      if (count > 0) {
        sinks[index]->append(buffer.data(), static_cast<std::size_t>(count));
      } else if (count == 0) {
        owners[index]->reset();
        watched[index].fd = -1;
      } else if (errno != EINTR && errno != EAGAIN) {
        return Error{"Failed to read process output: " + system_message(errno)};
      }
    }
  }
  return ok_status();
}

Result<ProcessEnd> wait_for(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      return Error{"Failed to wait for process: " + system_message(errno)};
    }
  }
  if (WIFSIGNALED(status)) {
    return ProcessEnd{ProcessEnd::Kind::signalled, WTERMSIG(status)};
  }
  return ProcessEnd{ProcessEnd::Kind::exited, WEXITSTATUS(status)};
}

}  // namespace

Result<ProcessOutput> run_process(const std::filesystem::path& program,
                                  const std::filesystem::path& working_dir) {
  Result<Pipe> output_pipe = make_pipe();
  if (!output_pipe) {
    return Error{output_pipe.error()};
  }
  Result<Pipe> error_pipe = make_pipe();
  if (!error_pipe) {
    return Error{error_pipe.error()};
  }
  SpawnActions actions;
  if (const int rc = prepare_actions(actions, output_pipe.value(), error_pipe.value(), working_dir);
      rc != 0) {
    return start_failure(rc);
  }
  SpawnAttributes attributes;
  if (const int rc = prepare_attributes(attributes); rc != 0) {
    return start_failure(rc);
  }

  std::string program_text = program.string();
  std::array<char*, 2> argv{program_text.data(), nullptr};
  pid_t pid = 0;
  // glibc's posix_spawn reports failures of chdir and exec in the child as its
  // own return value, so a non-executable file fails here with EACCES.
  if (const int rc = ::posix_spawn(&pid, program_text.c_str(), actions.get(), attributes.get(),
                                   argv.data(), environ);
      rc != 0) {
    return start_failure(rc);
  }
  // Only the child may hold the write ends, so end-of-file means it is done.
  output_pipe.value().write_end.reset();
  error_pipe.value().write_end.reset();

  ProcessOutput result;
  const Status drained = drain(output_pipe.value().read_end, error_pipe.value().read_end,
                               result.standard_output, result.standard_error);
  // Closing our read ends lets a child still writing see EPIPE and end.
  output_pipe.value().read_end.reset();
  error_pipe.value().read_end.reset();
  Result<ProcessEnd> end = wait_for(pid);
  if (!drained) {
    return Error{drained.error()};
  }
  if (!end) {
    return Error{end.error()};
  }
  result.end = end.value();
  return result;
}

}  // namespace kestrova
