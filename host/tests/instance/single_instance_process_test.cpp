// Single instance across real processes: forked children race for the key,
// a primary is killed with SIGKILL, and another user squats or knocks.

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <string>
#include <variant>
#include <vector>

#include "instance/single_instance.hpp"
#include "instance_test_support.hpp"

namespace kestrova {
namespace {

using testing::Inbox;
using testing::unique_key;

// The uid that children switch to. The expected messages below spell out the same number, so the
// two must change together.
constexpr uid_t kNobody = 65534;

// Owns both ends of a pipe used to order steps between parent and child. After a fork each process
// has its own copy of the descriptors and must close the ends it does not use. The children leave
// through _exit, which runs no destructors, so the kernel closes what they still hold.
struct ChildPipe {
  std::array<int, 2> fds{-1, -1};
  ChildPipe() { EXPECT_EQ(::pipe(fds.data()), 0); }
  // Copying or moving would leave two objects closing the same descriptor numbers.
  ChildPipe(const ChildPipe&) = delete;
  ChildPipe& operator=(const ChildPipe&) = delete;
  ChildPipe(ChildPipe&&) = delete;
  ChildPipe& operator=(ChildPipe&&) = delete;
  ~ChildPipe() {
    close_read();
    close_write();
  }
  [[nodiscard]] int read_end() const { return fds[0]; }
  [[nodiscard]] int write_end() const { return fds[1]; }
  void close_read() { close_end(0); }
  void close_write() { close_end(1); }

 private:
  void close_end(std::size_t index) {
    if (fds.at(index) >= 0) {
      ::close(fds.at(index));
      // Marking the end as closed makes a second close harmless, so the destructor cannot close a
      // number that has since been reused.
      fds.at(index) = -1;
    }
  }
};

// Blocks until every write end of the pipe is closed.
void wait_for_eof(int fd) {
  char byte = 0;
  // A read gives 0 only when no process holds a write end, including the reader itself.
  while (::read(fd, &byte, 1) > 0) {
  }
}

// One byte per outcome, so a child can report through a pipe: E for an error, P for primary, S for
// secondary.
char outcome_code(const Result<Acquired>& acquired) {
  if (!acquired.ok()) {
    return 'E';
  }
  return std::holds_alternative<Primary>(acquired.value()) ? 'P' : 'S';
}

int wait_child(pid_t pid) {
  int status = 0;
  // A signal can interrupt the wait before the child has ended, so that case is retried.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// Three pipes drive the race: start holds the children back, results carries one byte from each,
// and release keeps them alive until the parent has all the bytes.
TEST(SingleInstanceProcessTest, ConcurrentProcessesYieldExactlyOnePrimary) {
  const std::string key = unique_key();
  constexpr int kChildren = 8;
  ChildPipe start;
  ChildPipe results;
  ChildPipe release;
  std::vector<pid_t> children;
  for (int index = 0; index < kChildren; ++index) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child must drop its inherited write ends of start and release, or it would wait for an
      // end of file that it holds back itself.
      start.close_write();
      release.close_write();
      results.close_read();
      wait_for_eof(start.read_end());
      const Result<Acquired> acquired = acquire(key);
      const char code = outcome_code(acquired);
      (void)!::write(results.write_end(), &code, 1);
      // Hold the outcome (the primary keeps the key) until all have decided.
      wait_for_eof(release.read_end());
      ::_exit(0);
    }
    children.push_back(pid);
  }
  start.close_read();
  // With the parent's copy closed, the read loop below ends if children die without reporting,
  // instead of blocking for ever.
  results.close_write();
  release.close_read();
  start.close_write();  // all children race from here

  std::string codes;
  char code = 0;
  while (codes.size() < kChildren && ::read(results.read_end(), &code, 1) == 1) {
    codes.push_back(code);
  }
  release.close_write();
  for (const pid_t pid : children) {
    wait_child(pid);
  }
  // A child that died early leaves the text short. An E counts as neither P nor S and so fails the
  // checks below, which print the codes.
  ASSERT_EQ(codes.size(), static_cast<std::size_t>(kChildren));
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 'P'), 1) << codes;
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 'S'), kChildren - 1) << codes;
}

TEST(SingleInstanceProcessTest, KeyIsFreeAfterThePrimaryIsKilled) {
  const std::string key = unique_key();
  ChildPipe ready;
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ready.close_read();
    const Result<Acquired> acquired = acquire(key);
    const char code = outcome_code(acquired);
    (void)!::write(ready.write_end(), &code, 1);
    ::pause();
    ::_exit(0);
  }
  // If the child dies before reporting, the read below then returns 0 and the test fails rather
  // than hangs.
  ready.close_write();
  char code = 0;
  ASSERT_EQ(::read(ready.read_end(), &code, 1), 1);
  ASSERT_EQ(code, 'P');

  {
    // The secondary lives only in this block, so its connection is gone before the primary is
    // killed.
    const Result<Acquired> while_alive = acquire(key);
    ASSERT_TRUE(while_alive.ok()) << while_alive.error();
    EXPECT_TRUE(std::holds_alternative<Secondary>(while_alive.value()));
  }
  // SIGKILL cannot be caught, so the child gets no chance to clean up. Only the kernel's closing
  // of its socket can free the key.
  ASSERT_EQ(::kill(pid, SIGKILL), 0);
  // Waiting makes sure the process has ended before the key is tried again.
  wait_child(pid);

  const Result<Acquired> after = acquire(key);
  ASSERT_TRUE(after.ok()) << after.error();
  EXPECT_TRUE(std::holds_alternative<Primary>(after.value()));
}

// Abstract socket names carry no permissions, so the uid checks are what keep
// other users out. Changing user needs root.
class OtherUserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) {
      GTEST_SKIP() << "needs root to act as another user";
    }
  }
};

TEST_F(OtherUserTest, PrimaryIgnoresAHandOverFromAnotherUser) {
  const std::string key = unique_key();
  Inbox inbox;
  Result<Acquired> acquired = acquire(key);
  ASSERT_TRUE(acquired.ok()) << acquired.error();
  auto& primary = std::get<Primary>(acquired.value());
  ASSERT_TRUE(primary.start(inbox.handover_handler(), inbox.rejection_handler()).ok());

  // Read before the fork because the address contains the owner's uid. After setuid the child's
  // own uid would lead to a different socket.
  const uid_t owner = ::geteuid();
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The exit codes tell the failed steps apart: 2 for changing user, 3 for connecting.
    if (::setuid(kNobody) != 0) {
      ::_exit(2);
    }
    const UniqueFd connection = testing::connect_raw(key, owner);
    if (!connection.valid()) {
      ::_exit(3);
    }
    // The primary may refuse and close before the message is through, so the
    // send itself may fail.
    testing::send_all(connection.get(), encode_handover({{"intruder"}, "/"}));
    ::_exit(0);
  }
  const int status = wait_child(pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  // The child's exit does not mean the primary has dealt with the connection, since the report
  // comes from its serving thread.
  ASSERT_TRUE(inbox.wait_for(0, 1));
  EXPECT_EQ(inbox.rejections(),
            std::vector<std::string>{"Hand-over from another user (uid 65534) ignored"});
  EXPECT_TRUE(inbox.handovers().empty());
}

// The child takes the address that belongs to the owner's uid while running as another user, so
// the name alone looks right to acquire.
TEST_F(OtherUserTest, KeySquattedByAnotherUserIsNotHandedTo) {
  const std::string key = unique_key();
  const uid_t owner = ::geteuid();
  ChildPipe ready;
  ChildPipe release;
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ready.close_read();
    release.close_write();
    char code = 'E';
    const Result<InstanceAddress> address = instance_address(key, owner);
    const int squatter = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The user changes before listen, because Linux records the listener's credentials at that
    // call. A failure in any step leaves the code at E, which stops the parent's test.
    if (::setuid(kNobody) == 0 && address.ok() &&
        ::bind(squatter, address.value().as_sockaddr(), address.value().length) == 0 &&
        ::listen(squatter, 4) == 0) {
      code = 'L';
    }
    (void)!::write(ready.write_end(), &code, 1);
    wait_for_eof(release.read_end());
    ::_exit(0);
  }
  ready.close_write();
  release.close_read();
  char code = 0;
  ASSERT_EQ(::read(ready.read_end(), &code, 1), 1);
  ASSERT_EQ(code, 'L');

  // The child listens but does not accept, so acquire has to reach its error without any answer
  // from the other side.
  const Result<Acquired> acquired = acquire(key);
  // The child is released and reaped before the assertions, which may leave the test early.
  release.close_write();
  wait_child(pid);
  ASSERT_FALSE(acquired.ok());
  EXPECT_EQ(acquired.error(), "The single-instance key is held by another user (uid 65534)");
}

}  // namespace
}  // namespace kestrova
