/*
 * Builds argument vectors for a desktop opener program and starts such a vector as a detached
 * child. The builders only assemble text, two of them after a check; nothing runs until a vector
 * reaches launch_detached. There SpawnSetup prepares the child's descriptors, session and signal
 * mask, posix_spawnp starts it, and a background thread collects its exit status so that no zombie
 * stays behind.
 */
#include "facilities/opener/opener.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "facilities/fs/os_error.hpp"

namespace kestrova::facilities {

namespace {

// Descriptors 0 to 2 are reopened for the child; from 3 upwards they are closed.
constexpr int kFirstUnsharedFd = 3;

// Blocks until the child ends and discards its status. A signal that interrupts waitpid restarts
// the wait; any other failure ends it.
void wait_for(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// Ties the two posix_spawn objects to one lifetime. They may own memory that the destroy calls
// release, so a copy could release it twice.
class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attributes_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
  SpawnSetup(SpawnSetup&&) = delete;
  SpawnSetup& operator=(SpawnSetup&&) = delete;
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attributes_);
  }

  // Every step answers an errno-style code; 0 is success.
  int prepare() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
      const int mode = fd == STDIN_FILENO ? O_RDONLY : O_WRONLY;
      if (const int rc = posix_spawn_file_actions_addopen(&actions_, fd, "/dev/null", mode, 0);
          rc != 0) {
        return rc;
      }
    }
    if (const int rc = posix_spawn_file_actions_addclosefrom_np(&actions_, kFirstUnsharedFd);
        rc != 0) {
      return rc;
    }
    // A session of its own: the opened program outlives the host and is not
    // hit by signals sent to the host's process group.
    sigset_t empty_mask;
    // A signal mask survives exec, so without this the program would start with whatever signals
    // the calling thread blocks. The mask takes effect only through the SETSIGMASK flag below.
    sigemptyset(&empty_mask);
    if (const int rc = posix_spawnattr_setsigmask(&attributes_, &empty_mask); rc != 0) {
      return rc;
    }
    return posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
  }

  posix_spawn_file_actions_t* actions() { return &actions_; }
  posix_spawnattr_t* attributes() { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_{};
  posix_spawnattr_t attributes_{};
};

Error launch_failure(std::string_view program, int error_number) {
  return Error{"failed to start `" + std::string(program) + "`: " + os_error_text(error_number)};
}

}  // namespace

Result<std::vector<std::string>> open_url_argv(std::string_view opener_command,
                                               std::string_view address,
                                               const capabilities::Scope& scope) {
  if (auto admitted = scope.admits_address(address); !admitted) {
    return Error{admitted.error()};
  }
  return std::vector<std::string>{std::string(opener_command), std::string(address)};
}

std::vector<std::string> open_path_argv(std::string_view opener_command, const FsTarget& target) {
  return {std::string(opener_command), target.path.string()};
}

Result<std::vector<std::string>> reveal_argv(std::string_view opener_command,
                                             const FsTarget& target) {
  struct stat status {};
  // lstat does not follow links, so a dangling symbolic link still counts as an existing item.
  if (::lstat(target.path.c_str(), &status) != 0) {
    return Error{"failed to reveal `" + target.shown + "`: " + os_error_text(errno)};
  }
  // For /home/u/a.txt this is /home/u; "/" has no relative part and stands for itself.
  const auto folder = target.path.has_relative_path() ? target.path.parent_path() : target.path;
  return std::vector<std::string>{std::string(opener_command), folder.string()};
}

Status launch_detached(const std::vector<std::string>& argv) {
  if (argv.empty() || argv.front().empty()) {
    return Error{"failed to start a program: no program was named"};
  }
  // posix_spawnp wants a null-terminated array of pointers. They point into argv's own strings, so
  // argv must stay unchanged until the call returns.
  std::vector<char*> arguments;
  arguments.reserve(argv.size() + 1);
  for (const auto& argument : argv) {
    arguments.push_back(const_cast<char*>(argument.c_str()));  // NOLINT: posix_spawn's signature
  }
  arguments.push_back(nullptr);

  SpawnSetup setup;
  if (const int rc = setup.prepare(); rc != 0) {
    return launch_failure(argv.front(), rc);
  }
  pid_t pid = 0;
  // glibc reports a failed exec in the child as posix_spawnp's own result.
  if (const int rc = ::posix_spawnp(&pid, arguments.front(), setup.actions(), setup.attributes(),
                                    arguments.data(), environ);
      rc != 0) {
    return launch_failure(argv.front(), rc);
  }
  try {
    std::thread(wait_for, pid).detach();
  } catch (const std::system_error&) {
    // No thread to spare: reap here instead, which waits for the opener.
    wait_for(pid);
  }
  return ok_status();
}

}  // namespace kestrova::facilities
